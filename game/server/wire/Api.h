#pragma once

#include <map>
#include <string>

#include "game/server/wire/DumpLog.h"
#include "game/server/wire/ResponseCache.h"
#include "platform/base/Delegate.h"
#include "platform/io/HttpForm.h"

/// The one road that every operation takes to the server.
namespace GameService {

/// Receives what `GetResponseState` takes. If it throws on a good reply, it is called again with null.
using Completion = Engine::Delegate<void(const Engine::Json& received)>;

/// Posts `form` to `API_HOST` and `path`, and once more, the same, should the reply be lost on its way back. With a
/// `cacheKey`, a good reply's body takes the place of what `cache` held under it, and a failure leaves nothing there.
void Api(const std::string& path, const std::string& cacheKey, const Engine::HttpForm& form, Completion onComplete);

inline std::map<std::string, ResponseCache> cache;
inline DumpLog requestLog;

} // namespace GameService

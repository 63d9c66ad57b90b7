#pragma once

#include <string>
#include <string_view>

#include "game/server/ResponseState.h"
#include "game/server/wire/DumpLog.h"
#include "game/server/wire/RequestBody.h"
#include "platform/base/Json.h"
#include "platform/io/HttpForm.h"

/// What travels between the client and the server; docs/server.md describes it.
namespace GameService {

/// Text to web-safe Base64 and back, under the setting `ENC_SALT`. The cipher's zero padding stays on a deciphered
/// text. `DecryptData` throws for what is no cipher text.
std::string EncryptData(std::string_view text);
std::string DecryptData(std::string_view cipherText);
/// Throws, naming the setting but not its value, unless `ENC_SALT` is 16 printable ASCII characters. The program checks
/// it as it starts, since a call that cannot be enciphered could not end in either of its handlers.
void CheckBodyCipherKey();

Engine::HttpForm CreateForm(const RequestBody& body, bool withToken);

/// Makes `value` the session's token, and saves it in enciphered form.
void StoreToken(const std::string& value);
/// Whether a token from an earlier launch is saved: then the server gave the last player an account.
bool HasStoredToken();

/// Checks a reply's text, and answers its envelope with the deciphered "body" in place of "b". Throws `ApiException`
/// for a refusal, and something else for a text that is no envelope. The text and the verdict go to `dump`.
Engine::Json ReadEnvelope(std::string_view reply, DumpLog& dump);

/// For what a completion handler receives: an envelope, {"code": n} for a refusal, or null.
ResponseState GetResponseState(const Engine::Json& received);

} // namespace GameService

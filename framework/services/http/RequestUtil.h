#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

#include "framework/services/http/Request.h"

namespace Engine {
class TextureImage;
}

/// Everyday HTTP: one attempt, and a failure is just a missing result. Every callback may be empty.
namespace Tavrin::RequestUtil {

/// Hears the reply, or null.
using OnReply = Engine::Delegate<void(const Engine::Json*)>;
using OnContent = Engine::Delegate<void(const std::optional<std::string>&)>;
using OnShown = Engine::Delegate<void(bool)>;

/// What `ByteAsync` throws, with the transport's own words.
struct DownloadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct DownloadCancelled : DownloadError {
    DownloadCancelled() : DownloadError("The download was cancelled") {}
};

/// In the folder `path`, or without one in the data folder.
std::string GetCacheFilepath(const std::string& url, const std::string& path = {});
bool IsCached(const std::string& url);
bool IsCachedFile(const std::string& filename);

/// Posts the form for a JSON object.
void Api(const std::string& url, std::optional<Engine::HttpForm> data, OnReply callback);
void Api(const std::string& url, std::optional<Engine::HttpForm> data, bool secure, OnReply callback);
void Api(const std::string& url, std::optional<Engine::HttpForm> data, RequestHeaders headers, OnReply callback);
void Api(const std::string& url, std::optional<Engine::HttpForm> data, RequestHeaders headers, bool secure,
         OnReply callback);

/// A failure is also reported to analytics.
void Byte(const std::string& url, OnContent callback);

/// These read the cache file, inside the call, when it exists, and otherwise download into it; an empty path means no
/// cache. `url` may also be a local file, so check first any address that came from outside.
void Text(const std::string& url, OnContent callback);
void Text(const std::string& url, const std::string& cacheFilepath, OnContent callback);
void Texture(const std::string& url, Engine::Ref<Engine::TextureImage> widget, OnShown callback);
void Texture(const std::string& url, const std::string& cacheFilepath, Engine::Ref<Engine::TextureImage> widget,
             OnShown callback);
void TextWithoutCache(const std::string& url, OnContent callback);

/// The body of a GET, or with a form of a POST, within 27 seconds. A failure is reported to analytics and thrown. The
/// transfer also ends with the routine that awaits it.
Engine::Async<std::string> ByteAsync(std::string url, std::optional<Engine::HttpForm> form = std::nullopt);
Engine::Async<std::string> ByteAsync(std::string url, std::stop_token cancellation,
                                     std::optional<Engine::HttpForm> form = std::nullopt);

/// Parts without "=" are dropped. Unless `overwriteDuplicated`, a repeated key throws `std::invalid_argument`.
std::map<std::string, std::string> ParseQueryString(std::string_view query, bool overwriteDuplicated = true);

} // namespace Tavrin::RequestUtil

/*
 * Offers one-call downloads of JSON, bytes, text and textures, and a query string parser. The
 * callback functions go through RequestManager, and Text and Texture first look for a local file
 * and keep what they download. The awaitable ByteAsync functions send through the engine directly,
 * so they have no retries and record no latency, and they report failure by throwing. Failures of
 * the byte downloads, in both forms, are also sent to analytics.
 */
#include "framework/services/http/RequestUtil.h"

#include <filesystem>

#include "framework/services/analytics/AnalyticControl.h"
#include "framework/services/http/DownloadCache.h"
#include "framework/services/http/RequestManager.h"
#include "framework/storage/device/StreamingAssetUtil.h"
#include "platform/base/text/Text.h"
#include "platform/io/Files.h"
#include "platform/io/Url.h"
#include "platform/render/images/Texture.h"
#include "platform/widgets/visuals/TextureImage.h"

namespace Tavrin::RequestUtil {
namespace {

using Engine::HttpForm;
using HttpError = Request::HttpError;

constexpr float BYTE_ASYNC_TIMEOUT = 27;

bool IsFile(const std::string& path) {
    // Taking the error code makes a path that cannot be examined answer false instead of throwing.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable);
}

/// What makes a download needless: the file that `url` names, or the cache file.
std::optional<std::string> ReadLocalCopy(const std::string& url, const std::string& cacheFilepath) {
    // An address starting with "http" is looked up only in the cache. Anything else is read
    // directly if it is an existing file, and otherwise falls back to the cache too.
    return Engine::Files::Read(!url.starts_with("http") && IsFile(url) ? url : cacheFilepath);
}

bool ShowTexture(const Engine::Ref<Engine::TextureImage>& widget, const Engine::TexturePtr& texture) {
    // Checked when the texture is ready, since the widget may be gone by then. An image that could
    // not be decoded arrives here as null.
    if (!widget || !texture) return false;
    widget->texture = texture;
    return true;
}

void DownloadText(const std::string& url, const std::string& cacheFilepath, OnContent callback) {
    const auto onText = [cacheFilepath, callback](const std::string& text) {
        // With an empty path, as from TextWithoutCache, nothing is written.
        DownloadCache::Keep(cacheFilepath, text);
        callback(text);
    };
    RequestManager::GetText({url}, onText, [callback](HttpError) { callback(std::nullopt); });
}

// The parameters are taken by value because the coroutine can outlive the caller's variables.
Engine::Async<std::string> DownloadBytes(std::string url, std::optional<HttpForm> form, std::stop_token cancellation,
                                         std::string failureReason) {
    if (cancellation.stop_requested()) throw DownloadCancelled();
    const Engine::HttpCall call = Engine::Http::Send(form ? Engine::HttpRequest::Post(url, *form, BYTE_ASYNC_TIMEOUT)
                                                          : Engine::HttpRequest::Get(url, BYTE_ASYNC_TIMEOUT));
    while (!call.isDone()) {
        co_await Engine::NextFrame();
        // Checked before the loop looks at the call again, so a cancellation wins over a reply
        // that arrives in the same frame. It is not reported to analytics.
        if (cancellation.stop_requested()) throw DownloadCancelled();
    }
    const Engine::HttpResponse& response = call.response();
    if (response.ok()) co_return response.body;
    AnalyticControl::RecordCustomException(std::to_string(response.status), failureReason, url);
    throw DownloadError(response.error);
}

} // namespace

std::string GetCacheFilepath(const std::string& url, const std::string& path) {
    return DownloadCache::PathOf(url, path);
}

bool IsCached(const std::string& url) {
    return url.starts_with("http") && IsCachedFile(url);
}

bool IsCachedFile(const std::string& filename) {
    // Looks in the default folder only, so a copy kept under a path of the caller's choice is not
    // found.
    return !filename.empty() && IsFile(GetCacheFilepath(filename));
}

void Api(const std::string& url, std::optional<HttpForm> data, OnReply callback) {
    Api(url, std::move(data), {}, false, std::move(callback));
}

void Api(const std::string& url, std::optional<HttpForm> data, bool secure, OnReply callback) {
    Api(url, std::move(data), {}, secure, std::move(callback));
}

void Api(const std::string& url, std::optional<HttpForm> data, RequestHeaders headers, OnReply callback) {
    Api(url, std::move(data), std::move(headers), false, std::move(callback));
}

void Api(const std::string& url, std::optional<HttpForm> data, RequestHeaders headers, bool secure, OnReply callback) {
    // Without data this is still a POST, as the request then makes a form of its own. The pointer
    // given to the callback is good only during the call, so a reply needed later must be copied;
    // null stands for any failure.
    RequestManager::GetJson(
        {url, Request::HttpMethod::Post, std::move(data), std::move(headers), secure},
        [callback](const Engine::Json& reply) { callback(&reply); }, [callback](HttpError) { callback(nullptr); });
}

void Byte(const std::string& url, OnContent callback) {
    const auto onFailure = [url, callback](HttpError error) {
        AnalyticControl::RecordCustomException(std::to_string(int(error)), "RequestUtil.Byte: internal onFailure", url);
        callback(std::nullopt);
    };
    RequestManager::GetByte(
        {url}, [callback](const std::string& bytes) { callback(bytes); }, onFailure);
}

void Text(const std::string& url, OnContent callback) {
    Text(url, GetCacheFilepath(url), std::move(callback));
}

void Text(const std::string& url, const std::string& cacheFilepath, OnContent callback) {
    // With a local copy the callback runs before this function returns; after a download it runs
    // in a later frame. Callers must cope with both.
    if (auto bytes = ReadLocalCopy(url, cacheFilepath)) return callback(StreamingAssetUtil::AsText(std::move(bytes)));
    DownloadText(url, cacheFilepath, std::move(callback));
}

void TextWithoutCache(const std::string& url, OnContent callback) {
    DownloadText(url, "", std::move(callback));
}

void Texture(const std::string& url, Engine::Ref<Engine::TextureImage> widget, OnShown callback) {
    Texture(url, GetCacheFilepath(url), std::move(widget), std::move(callback));
}

void Texture(const std::string& url, const std::string& cacheFilepath, Engine::Ref<Engine::TextureImage> widget,
             OnShown callback) {
    if (const auto bytes = ReadLocalCopy(url, cacheFilepath))
        return callback(ShowTexture(widget, Engine::Texture::Decode(*bytes)));
    const auto onTexture = [cacheFilepath, widget, callback](const Engine::TexturePtr& texture) {
        const bool shown = ShowTexture(widget, texture);
        // The file holds the texture encoded again as PNG, not the bytes received. It is written
        // even if the widget is gone, so the next request finds it; the test avoids encoding for
        // nothing.
        if (!cacheFilepath.empty()) DownloadCache::Keep(cacheFilepath, texture->EncodePng());
        callback(shown);
    };
    RequestManager::GetTexture({url}, onTexture, [callback](HttpError) { callback(false); });
}

Engine::Async<std::string> ByteAsync(std::string url, std::optional<HttpForm> form) {
    // An empty stop token never asks to stop, so this download cannot be cancelled.
    return DownloadBytes(std::move(url), std::move(form), {}, "RequestUtil.ByteAsync1: internal onFailure");
}

Engine::Async<std::string> ByteAsync(std::string url, std::stop_token cancellation, std::optional<HttpForm> form) {
    return DownloadBytes(std::move(url), std::move(form), std::move(cancellation),
                         "RequestUtil.ByteAsync2: internal onFailure");
}

std::map<std::string, std::string> ParseQueryString(std::string_view query, bool overwriteDuplicated) {
    if (query.starts_with('?')) query.remove_prefix(1);
    std::map<std::string, std::string> pairs;
    for (const std::string& part : Engine::Text::Split(query, "&")) {
        // Split at the first "=", so "?a=1&b=x=y" gives a: "1" and b: "x=y". A part without "=" is
        // skipped. Unescaping comes after splitting, so an escaped "&" or "=" stays part of its
        // key or value.
        const size_t equals = part.find('=');
        if (equals == part.npos) continue;
        const std::string key = Engine::Url::Unescape(part.substr(0, equals));
        // Keys are compared unescaped, so "a" and "%61" are the same one. When overwriting is
        // allowed, the last value wins.
        if (!overwriteDuplicated && pairs.contains(key)) throw std::invalid_argument("The query repeats a key");
        pairs[key] = Engine::Url::Unescape(part.substr(equals + 1));
    }
    return pairs;
}

} // namespace Tavrin::RequestUtil

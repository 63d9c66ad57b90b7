#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/base/Json.h"
#include "platform/io/Http.h"
#include "platform/scene/Component.h"

namespace Engine {
class Texture;
}

namespace Tavrin {

using RequestHeaders = std::map<std::string, std::string>;

/// A downloaded package of assets. A version is downloaded once, and then kept in the data folder.
struct AssetBundle {
    int version = 0;
    std::string bytes;
};

/// One HTTP call, made by `RequestManager`. It begins in its first frame, so it can still be changed until then, and it
/// destroys itself after exactly one success or failure callback.
class Request : public Engine::Component {
public:
    enum class HttpMethod { Get, Post };
    enum class ResponseType { AssetBundle, Byte, Texture, Text, Json };
    enum class HttpError {
        Unknown = 0,
        Offline = 1,
        Maintenance = 2,
        Unauthorized = 401,
        Forbidden = 403,
        RequestTimeout = 408,
        InternalServerError = 500,
        ServiceUnavailable = 503,
    };

    template <class Result>
    using OnSuccess = Engine::Delegate<void(const Result&)>;
    using OnFailure = Engine::Delegate<void(HttpError)>;
    /// Takes the place of an automatic retry, and must answer with `Retry` or `Kill`, now or later.
    using OnRetryConfirm = Engine::Delegate<void(Request&)>;

    // In seconds.
    static constexpr int TIME_OUT = 37;
    static constexpr int TIME_OUT_BUNDLE = 87;
    static constexpr int TIME_OUT_FONT_BUNDLE = 120;

    static int getLastRequestID();

    /// The most attempts to make, though always one; -1 for no limit.
    Request& SetRetryLimit(int value) { return Set(retryLimit, value); }
    Request& SetHttpMethod(HttpMethod value) { return Set(method, value); }
    /// Enciphers the form, and deciphers a JSON reply.
    Request& SetSecureMode(bool value) { return Set(secure, value); }
    Request& SetResponseType(ResponseType value) { return Set(responseType, value); }
    Request& SetUrl(std::string value) { return Set(url, std::move(value)); }
    /// A form makes the request a POST.
    Request& SetFormData(std::optional<Engine::HttpForm> value);
    Request& SetHeaders(RequestHeaders value) { return Set(headers, std::move(value)); }
    Request& SetCacheVersion(int value) { return Set(cache, value); }
    Request& SetRetryConfirmCallback(OnRetryConfirm value) { return Set(onRetryConfirm, std::move(value)); }
    Request& SetFailureCallback(OnFailure value) { return Set(onFailure, std::move(value)); }
    /// `Result` must be what the response type gives: bytes and texts are both strings.
    template <class Result>
    Request& SetSuccessCallback(OnSuccess<Result> value) {
        onSuccess = std::move(value);
        return *this;
    }

    /// Answers a retry confirmation: try again, or fail.
    void Retry(bool forceRetry);
    /// Ends the request without a callback.
    void Kill();

    /// Attempts begun so far.
    int retryCount = 0;
    /// The last failure.
    HttpError error = HttpError::Unknown;
    std::string errorDescription;
    bool success = false;

protected:
    void OnFirstFrame() override;

private:
    using TexturePtr = std::shared_ptr<Engine::Texture>;

    template <class T>
    Request& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    void CheckFormData();
    Engine::Routine ProcRequest();
    Engine::Routine ProcRequestNextFrame();
    Engine::HttpRequest BuildHttpRequest() const;
    std::string bundleCachePath() const;
    Engine::Routine ProcResponse(std::string body);
    Engine::Routine ProcResponseJson(std::string text);
    template <class Result>
    void Deliver(const Result& result, int serverTime = 0);
    void RecordArrival(int serverTime);
    void ProcError(const std::string& code);
    void ProcParseError();
    void Warn(const char* step) const;
    void Fail();

    int reqId = 0;
    int retryLimit = 3;
    int reqTimeUTC = 0;
    float reqTime = 0;
    HttpMethod method = HttpMethod::Get;
    bool secure = false;
    ResponseType responseType = ResponseType::Text;
    std::string url;
    std::optional<Engine::HttpForm> formData;
    RequestHeaders headers;
    int cache = 0;
    bool isFontBundle = false;
    bool awaitsConfirmation = false;
    OnRetryConfirm onRetryConfirm;
    OnFailure onFailure;
    std::variant<OnSuccess<AssetBundle>, OnSuccess<std::string>, OnSuccess<TexturePtr>, OnSuccess<Engine::Json>>
        onSuccess;
};

} // namespace Tavrin

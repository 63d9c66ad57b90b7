#pragma once

#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonMB.h"
#include "framework/services/http/Request.h"

namespace Tavrin {

/// How long one request took.
struct LatencyInfo {
    std::string ToString() const;

    std::string url;
    /// Unix seconds, here and on the server; the server's is 0 when the reply named none.
    int requestTime = 0;
    int requestTimeServer = 0;
    /// Milliseconds.
    int latency = 0;
};

/// What to ask for: `{url}` is a plain GET, made once.
struct RequestOptions {
    std::string url;
    Request::HttpMethod method = Request::HttpMethod::Get;
    std::optional<Engine::HttpForm> data;
    RequestHeaders headers;
    bool secure = false;
    /// See `Request::SetRetryLimit`.
    int retry = 0;
};

/// Makes requests, and keeps them running across scene loads. Every callback may be empty.
class RequestManager : public SingletonMB<RequestManager> {
public:
    template <class Result>
    using OnSuccess = Request::OnSuccess<Result>;
    using OnFailure = Request::OnFailure;
    using OnRetryConfirm = Request::OnRetryConfirm;

    static Request& CreateRequest();

    /// Makes up to three attempts.
    static Request& GetAssetBundle(std::string url, int version, OnSuccess<AssetBundle> success,
                                   OnFailure failure = nullptr, OnRetryConfirm retryConfirm = nullptr);
    static Request& GetByte(RequestOptions options, OnSuccess<std::string> success, OnFailure failure = nullptr,
                            OnRetryConfirm retryConfirm = nullptr);
    /// Never sends a form.
    static Request& GetTexture(RequestOptions options, OnSuccess<std::shared_ptr<Engine::Texture>> success,
                               OnFailure failure = nullptr, OnRetryConfirm retryConfirm = nullptr);
    /// The text is trimmed; an empty reply is a failure.
    static Request& GetText(RequestOptions options, OnSuccess<std::string> success, OnFailure failure = nullptr,
                            OnRetryConfirm retryConfirm = nullptr);
    /// A reply that is not an object, or that names an "error", is a failure and is not tried again.
    static Request& GetJson(RequestOptions options, OnSuccess<Engine::Json> success, OnFailure failure = nullptr,
                            OnRetryConfirm retryConfirm = nullptr);

    /// Only while `useRecordRTT` is set. `latency` is in seconds.
    static void AddLatency(const std::string& url, int reqTimeUTC, float latency, int reqTimeServerUTC = 0);
    /// The recorded entries joined with "@". They are then forgotten.
    static std::string GetLatency();

    static inline bool useRecordRTT = false;

private:
    static inline std::vector<LatencyInfo> latencyList;
};

} // namespace Tavrin

/*
 * Builds requests from options and collects their latencies. Each Get method passes its response
 * type and callbacks to MakeRequest, which adds a Request component to the manager's object and
 * configures it; the component then runs by itself. Requests report back through AddLatency, and
 * GetLatency hands over the collected list as text and empties it.
 */
#include "framework/services/http/RequestManager.h"

#include <cmath>

#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"
#include "platform/io/Url.h"

namespace Tavrin {
namespace {

using ResponseType = Request::ResponseType;

constexpr int BUNDLE_ATTEMPTS = 3;

template <class Result>
Request& MakeRequest(ResponseType type, RequestOptions options, Request::OnSuccess<Result> success,
                     Request::OnFailure failure, Request::OnRetryConfirm retryConfirm) {
    // The request begins in its first frame, so callers may go on changing what is returned here.
    // The form is set after the method, so that a form turns the default GET into a POST.
    return RequestManager::CreateRequest()
        .SetResponseType(type)
        .SetUrl(std::move(options.url))
        .SetHttpMethod(options.method)
        .SetFormData(std::move(options.data))
        .SetHeaders(std::move(options.headers))
        .SetSecureMode(options.secure)
        .SetRetryLimit(options.retry)
        .SetRetryConfirmCallback(std::move(retryConfirm))
        .SetFailureCallback(std::move(failure))
        .SetSuccessCallback(std::move(success));
}

} // namespace

std::string LatencyInfo::ToString() const {
    // A call of 250 ms whose reply named no server time reads "<sent>,0,250,<address>". The
    // address is escaped because commas separate the fields and "@" the entries.
    return Engine::FormatInvariant("{0},{1},{2},{3}", requestTime, requestTimeServer, latency,
                                   Engine::Url::Escape(url));
}

Request& RequestManager::CreateRequest() {
    return instance().object().AddComponent<Request>();
}

Request& RequestManager::GetAssetBundle(std::string url, int version, OnSuccess<AssetBundle> success, OnFailure failure,
                                        OnRetryConfirm retryConfirm) {
    const RequestOptions options{.url = std::move(url), .retry = BUNDLE_ATTEMPTS};
    return MakeRequest(ResponseType::AssetBundle, options, success, failure, retryConfirm).SetCacheVersion(version);
}

Request& RequestManager::GetByte(RequestOptions options, OnSuccess<std::string> success, OnFailure failure,
                                 OnRetryConfirm retryConfirm) {
    // An empty reply counts as success here, unlike for text and JSON.
    return MakeRequest(ResponseType::Byte, std::move(options), success, failure, retryConfirm);
}

Request& RequestManager::GetTexture(RequestOptions options, OnSuccess<std::shared_ptr<Engine::Texture>> success,
                                    OnFailure failure, OnRetryConfirm retryConfirm) {
    return MakeRequest(ResponseType::Texture, std::move(options), success, failure, retryConfirm);
}

Request& RequestManager::GetText(RequestOptions options, OnSuccess<std::string> success, OnFailure failure,
                                 OnRetryConfirm retryConfirm) {
    return MakeRequest(ResponseType::Text, std::move(options), success, failure, retryConfirm);
}

Request& RequestManager::GetJson(RequestOptions options, OnSuccess<Engine::Json> success, OnFailure failure,
                                 OnRetryConfirm retryConfirm) {
    return MakeRequest(ResponseType::Json, std::move(options), success, failure, retryConfirm);
}

void RequestManager::AddLatency(const std::string& url, int reqTimeUTC, float latency, int reqTimeServerUTC) {
    // The entry takes the server time before the latency, the reverse of the parameters. Seconds
    // become whole milliseconds, rounded down: 1.2345 gives 1234. Entries pile up until GetLatency
    // is called.
    if (useRecordRTT) latencyList.push_back({url, reqTimeUTC, reqTimeServerUTC, int(std::floor(latency * 1000))});
}

std::string RequestManager::GetLatency() {
    std::vector<std::string> entries;
    // The exchange empties the list as it is read, so each entry is handed out once.
    for (const LatencyInfo& info : std::exchange(latencyList, {})) entries.push_back(info.ToString());
    return Engine::Text::Join(entries, "@");
}

} // namespace Tavrin

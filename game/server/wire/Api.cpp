#include "game/server/wire/Api.h"

#include "framework/storage/device/DeviceUtil.h"
#include "game/server/GameService.h"
#include "game/server/wire/ApiException.h"
#include "game/server/wire/Protocol.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/io/Http.h"
#include "platform/io/Url.h"

namespace GameService {
namespace {

using namespace Engine;

constexpr float API_TIMEOUT_SECONDS = 27;

/// Heads the dumped text of a request that got no reply, so that a report tells a lost connection from a refusal.
std::string FailureKind(HttpResponse::Result result) {
    switch (result) {
        case HttpResponse::Result::ConnectionError: return "ConnectionError";
        case HttpResponse::Result::ProtocolError: return "ProtocolError";
        case HttpResponse::Result::DataProcessingError: return "DataProcessingError";
        case HttpResponse::Result::Success: break;
    }
    return "Exception";
}

void NoteFailure(const HttpResponse& response) {
    requestLog.AppendResponse(FailureKind(response.result) + ":\n" + response.error);
}

/// The response in one of the three shapes that a completion handler understands.
Json Interpret(const HttpResponse& response) {
    if (!response.ok()) {
        NoteFailure(response);
        return nullptr;
    }
    try {
        return ReadEnvelope(response.body, requestLog);
    } catch (const ApiException& refusal) {
        return {{"code", refusal.code}};
    } catch (const std::exception&) {
        return nullptr;
    }
}

void Complete(const Json& received, const std::string& cacheKey, const Completion& onComplete) {
    const bool isGood = received.contains("body");
    if (isGood && !cacheKey.empty()) cache.insert_or_assign(cacheKey, ResponseCache(received.at("body")));
    if (!Log::Guard([&] { onComplete(received); }) && isGood) {
        // Or the caller's next attempt would be handed the body that it has just failed on.
        ClearCache(cacheKey);
        Log::Guard([&] { onComplete(nullptr); });
    }
    isBusy = false;
}

/// Sends the request, and once more when `mayRepeat` and its reply was lost: the server takes the same request again
/// for a repeat, and answers it as before. An error report is not repeated, since it would be kept twice.
void Post(HttpRequest request, const std::string& cacheKey, const Completion& onComplete, bool mayRepeat) {
    requestLog.Create(request.url, Url::Unescape(request.body));
    HttpRequest repeat = mayRepeat ? request : HttpRequest();
    Http::Send(std::move(request), [repeat, cacheKey, onComplete, mayRepeat](const HttpResponse& response) {
        if (!mayRepeat || !response.replyLost) return Complete(Interpret(response), cacheKey, onComplete);
        NoteFailure(response);
        Post(repeat, cacheKey, onComplete, false);
    }).Detach();
}

} // namespace

void Api(const std::string& path, const std::string& cacheKey, const HttpForm& form, Completion onComplete) {
    if (!Tavrin::DeviceUtil::CanUseInternet()) return onComplete(nullptr);

    isBusy = true;
    ClearCache(cacheKey);
    Post(HttpRequest::Post(Config::Text("API_HOST") + path, form, API_TIMEOUT_SECONDS), cacheKey, onComplete,
         path != API_EP_ERROR);
}

void ClearCache(const std::string& key) {
    cache.erase(key);
}

} // namespace GameService

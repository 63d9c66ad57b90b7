/*
 * Runs one HTTP call as a component. The first frame numbers the request and prepares its form,
 * then a coroutine checks the connection and address, answers from a kept bundle or sends the
 * call, and waits frame by frame. A good reply is converted by response type and ends in Deliver;
 * a bad one goes through ProcError, which asks for confirmation, tries again or fails. Deliver and
 * Fail both finish in Kill, which drops the callbacks and destroys the component.
 */
#include "framework/services/http/Request.h"

#include <nlohmann/json.hpp>

#include "framework/core/time/TimeUtil.h"
#include "framework/services/http/DownloadCache.h"
#include "framework/services/http/RequestManager.h"
#include "framework/storage/convert/ConvertUtil.h"
#include "platform/base/text/DateTime.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"
#include "platform/io/Files.h"
#include "platform/render/images/Texture.h"
#include "platform/scene/Time.h"

namespace Tavrin {
namespace {

using HttpError = Request::HttpError;

// Ids wrap after this one: 1000 is followed by 1001 % 1001 = 0.
constexpr int LARGEST_REQUEST_ID = 1000;
constexpr size_t SHORTEST_URL = 10;

int REQ_ID = 0;

/// The first three characters decide, as in "503 Service Unavailable".
HttpError HttpErrorOf(const std::string& code) {
    const auto number = Engine::TryParse<int>(code.substr(0, 3), Engine::Culture::Invariant());
    using enum Request::HttpError;
    for (HttpError known : {Unknown, Offline, Maintenance, Unauthorized, Forbidden, RequestTimeout, ServiceUnavailable})
        if (number == int(known)) return known;
    // Reached by unlisted numbers such as "404 Not Found" and by text that does not start with a
    // number.
    return InternalServerError;
}

/// Empty for a missing or null value.
std::string ReplyText(const Engine::Json& reply, const char* key) {
    const auto value = reply.find(key);
    if (value == reply.end() || value->is_null()) return "";
    // A number is dumped as its digits, so an "error" of 1 and of "1" read the same.
    return value->is_string() ? value->get<std::string>() : value->dump();
}

/// Anything but an object when the text cannot be read.
Engine::Json ReadJsonReply(const std::string& text, bool secure) try {
    return Engine::Json::parse(secure ? ConvertUtil::DecryptData(text, {}, false) : text);
} catch (const std::exception&) {
    // Null is not an object, which is how the caller learns that deciphering or parsing failed.
    return nullptr;
}

} // namespace

int Request::getLastRequestID() {
    return REQ_ID;
}

Request& Request::SetFormData(std::optional<Engine::HttpForm> value) {
    // Without a form the method stays as it was, so a POST can be asked for before its form
    // exists.
    if (value) method = HttpMethod::Post;
    return Set(formData, std::move(value));
}

void Request::OnFirstFrame() {
    reqId = REQ_ID = (REQ_ID + 1) % (LARGEST_REQUEST_ID + 1);
    retryCount = 0;
    // Enciphering throws when the key is not configured.
    if (!Engine::Log::Guard([&] { CheckFormData(); })) return Fail();
    StartRoutine(ProcRequest());
}

void Request::CheckFormData() {
    // `method` matters only here: BuildHttpRequest chooses POST by the presence of a form, so a
    // POST without one is given a field to carry.
    if (method == HttpMethod::Post && !formData)
        formData.emplace().AddField("_now", Engine::DateTime::UtcNow().ToString());
    if (!formData) return;
    formData->AddField("ZRI", reqId);
    if (!secure) return;

    // The wrapper replaces the whole form, so the id added above travels enciphered, and the
    // original content type goes along to tell how to read the body. This runs once per request;
    // later attempts send the same form.
    Engine::HttpForm wrapper;
    wrapper.AddField("_E", "1")
        .AddField("_H", formData->contentType())
        .AddField("_P", ConvertUtil::EncryptData(formData->body(), {}, false));
    formData = std::move(wrapper);
}

Engine::Routine Request::ProcRequest() {
    // Counted before the checks, so an attempt that fails for lack of a connection uses up the
    // limit too.
    ++retryCount;
    if (!Engine::Http::isReachable()) co_return ProcError("1");
    if (!url.starts_with("http") && url.size() < SHORTEST_URL) co_return ProcError("0");
    isFontBundle = url.find("/font/") != url.npos;
    // Taken anew for each attempt, so the recorded latency leaves out earlier attempts and the
    // waits between them.
    reqTimeUTC = TimeUtil::GetTimeStamp();
    reqTime = float(Engine::Time::realNow());

    if (responseType == ResponseType::AssetBundle)
        if (auto kept = Engine::Files::Read(bundleCachePath())) co_return Deliver(AssetBundle{cache, std::move(*kept)});

    // The transfer is cancelled when this routine is stopped.
    const Engine::HttpCall www = Engine::Http::Send(BuildHttpRequest());
    while (!www.isDone()) co_await Engine::NextFrame();

    const Engine::HttpResponse& response = www.response();
    // Reachability is asked again after a failure, so a connection lost during the transfer counts
    // as Offline and not as a server error.
    if (response.ok())
        co_await ProcResponse(response.body);
    else if (!Engine::Http::isReachable())
        ProcError("1");
    else
        ProcError(response.status == int(HttpError::RequestTimeout) ? "408" : response.error);
}

Engine::Routine Request::ProcRequestNextFrame() {
    // An attempt can fail without waiting, as when offline, so this frame is what keeps unlimited
    // retries from running within a single one.
    co_await Engine::NextFrame();
    co_await ProcRequest();
}

Engine::HttpRequest Request::BuildHttpRequest() const {
    const bool isBundle = responseType == ResponseType::AssetBundle;
    // Bundles and textures are fetched with GET even when a form is set.
    const bool sendsForm = formData && !isBundle && responseType != ResponseType::Texture;
    auto request = sendsForm ? Engine::HttpRequest::Post(url, *formData) : Engine::HttpRequest::Get(url);
    request.timeout = float(!isBundle ? TIME_OUT : isFontBundle ? TIME_OUT_FONT_BUNDLE : TIME_OUT_BUNDLE);
    for (const auto& [name, value] : headers) request.headers[name] = value;
    return request;
}

std::string Request::bundleCachePath() const {
    // The version is part of the name: going from 3 to 4 looks for a file ending in ".4", misses
    // the one ending in ".3" and downloads again.
    return DownloadCache::PathOf(url) + "." + std::to_string(cache);
}

Engine::Routine Request::ProcResponse(std::string body) {
    const bool isText = responseType == ResponseType::Text || responseType == ResponseType::Json;
    if (isText && body.empty()) co_return ProcError("");
    // Bytes, images and bundles are left as they came, since trimming could cut binary data.
    if (isText) body = std::string(Engine::Text::Trim(body));

    switch (responseType) {
        case ResponseType::AssetBundle:
            // Must come before the body is moved into the result.
            DownloadCache::Keep(bundleCachePath(), body);
            co_return Deliver(AssetBundle{cache, std::move(body)});
        case ResponseType::Texture:
            if (const TexturePtr texture = Engine::Texture::Decode(body)) co_return Deliver(texture);
            // Goes through ProcError, so an unreadable image may be tried again, while unreadable
            // JSON fails at once.
            co_return ProcError("The reply is not an image");
        case ResponseType::Byte:
        case ResponseType::Text: co_return Deliver(body);
        case ResponseType::Json: co_await ProcResponseJson(std::move(body));
    }
}

Engine::Routine Request::ProcResponseJson(std::string text) {
    const Engine::Json reply = ReadJsonReply(text, secure);
    if (!reply.is_object()) co_return ProcParseError();
    co_await Engine::EndOfFrame();

    const int serverTime = Engine::TryParse<int>(ReplyText(reply, "_tm"), Engine::Culture::Invariant()).value_or(0);
    const std::string refusal = ReplyText(reply, "error");
    if (refusal.empty()) co_return Deliver(reply, serverTime);
    // A refusal is still an arrival, so its latency is recorded before the failure is told.
    RecordArrival(serverTime);
    error = refusal == "1" ? HttpError::Unauthorized : HttpError::InternalServerError;
    Fail();
}

template <class Result>
void Request::Deliver(const Result& result, int serverTime) {
    RecordArrival(serverTime);
    // A callback set for another result type than the one delivered is not called. The guard lets
    // Kill run even if the callback throws.
    if (const auto* callback = std::get_if<OnSuccess<Result>>(&onSuccess))
        Engine::Log::Guard([&] { (*callback)(result); });
    Kill();
}

void Request::RecordArrival(int serverTime) {
    success = true;
    RequestManager::AddLatency(url, reqTimeUTC, float(Engine::Time::realNow()) - reqTime, serverTime);
}

void Request::ProcError(const std::string& code) {
    Warn("ProcError");
    errorDescription = code.empty() ? "0" : Engine::Text::Trim(code);
    error = HttpErrorOf(errorDescription);
    if (isFontBundle || error == HttpError::Unauthorized || error == HttpError::Forbidden) return Fail();

    // With a limit of 3, failures of attempts 1 and 2 lead to another and the third does not. With
    // 0 the first attempt is the last.
    const bool hasAttemptsLeft = retryLimit == -1 || retryCount < retryLimit;
    const bool mayPass = error == HttpError::Offline || error == HttpError::RequestTimeout;
    if (onRetryConfirm && (hasAttemptsLeft || mayPass)) {
        // Set before the call, because the callback may answer with Retry at once.
        awaitsConfirmation = true;
        onRetryConfirm(*this);
    } else if (hasAttemptsLeft) {
        StartRoutine(ProcRequestNextFrame());
    } else {
        Fail();
    }
}

void Request::ProcParseError() {
    Warn("ProcParseError");
    error = HttpError::InternalServerError;
    Fail();
}

void Request::Warn(const char* step) const {
    Engine::Log::Warning(Engine::Format("[TAVRIN::Request] {0}(id={1}):: url = {2}", step, reqId, url));
}

void Request::Retry(bool forceRetry) {
    // Only the first answer counts. The extra fields below need a timed-out first attempt, so they
    // enter the form at most once.
    if (!std::exchange(awaitsConfirmation, false)) return;
    if (!forceRetry) return Fail();
    // Lets the server recognise a request that it may already have carried out.
    if (formData && error == HttpError::RequestTimeout && retryCount == 1)
        formData->AddField("FZE", "1").AddField("FZERT", Engine::ToText(reqTime)).AddField("FZEUT", reqTimeUTC);
    StartRoutine(ProcRequestNextFrame());
}

void Request::Fail() {
    Engine::Log::Guard([&] { onFailure(error); });
    Kill();
}

void Request::Kill() {
    awaitsConfirmation = false;
    onRetryConfirm = nullptr;
    onFailure = nullptr;
    onSuccess = {};
    SetEnabled(false);
    // Also ends a transfer still under way, or a retry waiting for its frame.
    StopAllRoutines();
    DestroyComponent();
}

} // namespace Tavrin

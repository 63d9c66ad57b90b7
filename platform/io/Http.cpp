/*
 * Takes a request to the installed transport and brings the response back to the main loop.
 * `Http::Send` makes one exchange, shared by the caller's `HttpCall` and the transport's
 * `HttpReply`, so either may be destroyed first. `Finish` stores nothing itself: it posts to the
 * mailbox, and the posted function sets the response and runs the handler. That is why these two
 * need no lock, while the cancel flag is atomic.
 */
#include "platform/io/Http.h"

#include <atomic>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/base/Mailbox.h"
#include "platform/io/CurlTransport.h"

namespace Engine {

/// What a call and its reply share. Other threads touch only `cancelled`.
struct HttpExchange {
    std::atomic<bool> cancelled = false;
    HttpHandler onDone;
    // Once set, the call is done and further responses are dropped.
    std::optional<HttpResponse> response;
};

namespace {

std::string StatusText(int status) {
    static const std::map<int, std::string> REASONS = {
        {400, "Bad Request"},         {401, "Unauthorized"},          {403, "Forbidden"},
        {404, "Not Found"},           {408, "Request Timeout"},       {413, "Content Too Large"},
        {429, "Too Many Requests"},   {500, "Internal Server Error"}, {502, "Bad Gateway"},
        {503, "Service Unavailable"}, {504, "Gateway Timeout"}};
    const auto reason = REASONS.find(status);
    // A status that is not listed, such as 418, becomes "418 Error".
    return std::to_string(status) + " " + (reason == REASONS.end() ? "Error" : reason->second);
}

std::shared_ptr<HttpTransport>& installedTransport() {
    static std::shared_ptr<HttpTransport> instance;
    return instance;
}

} // namespace

HttpRequest HttpRequest::Get(std::string url, float timeout) {
    return {.url = std::move(url), .timeout = timeout};
}

HttpRequest HttpRequest::Post(std::string url, const HttpForm& form, float timeout) {
    return {Method::Post, std::move(url), {{"Content-Type", form.contentType()}}, form.body(), timeout};
}

HttpResponse HttpResponse::Answer(int status, std::string body) {
    // Everything below 400 is a success, a 304 included. The body is kept either way.
    if (status >= 400) return {Result::ProtocolError, status, std::move(body), StatusText(status)};
    return {Result::Success, status, std::move(body)};
}

HttpResponse HttpResponse::Failure(std::string error, Result result) {
    return {.result = result, .error = std::move(error)};
}

HttpResponse HttpResponse::Lost(std::string error) {
    HttpResponse lost = Failure(std::move(error));
    lost.replyLost = true;
    return lost;
}

HttpResponse HttpResponse::TimedOut() {
    return Failure("Request timeout");
}

HttpCall& HttpCall::operator=(HttpCall&& other) noexcept {
    if (this != &other) {
        // Without this, the request held so far would run on as if detached. The check for
        // self-assignment keeps a call from cancelling itself.
        Cancel();
        exchange = std::move(other.exchange);
    }
    return *this;
}

bool HttpCall::isDone() const {
    // A call that was detached, moved from or never sent has no exchange, and so is never done.
    return exchange && exchange->response;
}

const HttpResponse& HttpCall::response() const {
    if (!isDone()) throw std::logic_error("The request has no response yet");
    return *exchange->response;
}

void HttpCall::Cancel() {
    if (!exchange) return;
    // A response that already waits in the mailbox finds this flag and is dropped, so the handler
    // stays silent.
    exchange->cancelled = true;
    // Releasing what the handler captured may destroy this very call, so that comes last.
    const HttpHandler released = std::exchange(exchange->onDone, nullptr);
}

void HttpReply::Finish(HttpResponse response) const {
    Mailbox::Post([exchange = exchange, response = std::move(response)]() mutable {
        if (exchange->cancelled || exchange->response) return;
        exchange->response = std::move(response);
        // The handler is moved out before it runs, so it may cancel or destroy its own call
        // without destroying itself midway. The captured `exchange` keeps the response alive until
        // it returns.
        std::exchange(exchange->onDone, nullptr)(*exchange->response);
    });
}

bool HttpReply::isCancelled() const {
    return exchange->cancelled;
}

namespace Http {

HttpCall Send(HttpRequest request, HttpHandler onDone) {
    const auto exchange = std::make_shared<HttpExchange>();
    exchange->onDone = std::move(onDone);
    transport()->Send(std::move(request), HttpReply(exchange));
    return HttpCall(exchange);
}

bool isReachable() {
    return transport()->isReachable();
}

std::shared_ptr<HttpTransport> transport() {
    // Made on first use, so none is created if another transport was installed before. After
    // `SetTransport` with null, the next use makes a new one.
    if (!installedTransport()) installedTransport() = std::make_shared<CurlTransport>();
    return installedTransport();
}

void SetTransport(std::shared_ptr<HttpTransport> transport) {
    installedTransport() = std::move(transport);
}

} // namespace Http
} // namespace Engine

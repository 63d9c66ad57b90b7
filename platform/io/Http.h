#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/Delegate.h"
#include "platform/io/HttpForm.h"

namespace Engine {

struct HttpRequest {
    enum class Method { Get, Post };

    static HttpRequest Get(std::string url, float timeout = 30);
    static HttpRequest Post(std::string url, const HttpForm& form, float timeout = 30);

    Method method = Method::Get;
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    /// Real seconds for the whole exchange.
    float timeout = 30;
};

struct HttpResponse {
    enum class Result {
        Success,
        /// No complete answer came: a bad address, no connection, a refused certificate or the time-out.
        ConnectionError,
        /// The server answered with a status of 400 or more.
        ProtocolError,
        /// The answer could not be taken in.
        DataProcessingError,
    };

    /// What a server answered. A status of 400 or more is a `ProtocolError` with a text such as "404 Not Found".
    static HttpResponse Answer(int status, std::string body);
    static HttpResponse Failure(std::string error, Result result = Result::ConnectionError);
    /// The request went out, but its answer never came back: the server may have acted on it.
    static HttpResponse Lost(std::string error);
    static HttpResponse TimedOut();

    bool ok() const { return result == Result::Success; }

    Result result = Result::ConnectionError;
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Empty on success.
    std::string error;
    /// A `ConnectionError` after the request went out: see `Lost`.
    bool replyLost = false;
};

using HttpHandler = Delegate<void(const HttpResponse&)>;
struct HttpExchange;

/// The caller's hold on a request. Letting go of it cancels the request, unless it was detached.
///
///     HttpCall call = Http::Send(HttpRequest::Get(url));
///     co_await Until([&] { return call.isDone(); });
class [[nodiscard]] HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<HttpExchange> exchange) : exchange(std::move(exchange)) {}
    HttpCall(HttpCall&&) noexcept = default;
    HttpCall& operator=(HttpCall&& other) noexcept;
    ~HttpCall() { Cancel(); }

    /// True from the moment the response reaches the main loop.
    bool isDone() const;
    /// Throws `std::logic_error` until the call is done.
    const HttpResponse& response() const;

    /// Abandons the transfer. The handler is not called, even when the response is already on its way.
    void Cancel();
    /// Lets the request run to its end without this handle.
    void Detach() { exchange.reset(); }

private:
    std::shared_ptr<HttpExchange> exchange;
};

/// A transport's way back to the caller. It may be copied to and used on any thread.
class HttpReply {
public:
    explicit HttpReply(std::shared_ptr<HttpExchange> exchange) : exchange(std::move(exchange)) {}

    /// Hands the response to the main loop. Only the first one counts.
    void Finish(HttpResponse response) const;
    bool isCancelled() const;

private:
    std::shared_ptr<HttpExchange> exchange;
};

/// Carries requests somewhere: over the network, to the server in this process, or to a test.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Called on the main thread, and must not block. The transport finishes `reply`, at the latest at the time-out.
    virtual void Send(HttpRequest request, HttpReply reply) = 0;
    virtual bool isReachable() const { return true; }
};

/// The program's one door to HTTP, for the main thread.
namespace Http {

/// The response comes through the mailbox, so never inside this call.
HttpCall Send(HttpRequest request, HttpHandler onDone = nullptr);

/// Whether a request has any chance of getting through.
bool isReachable();

/// The network (see `CurlTransport`) unless another one was installed. A transport that serves only some addresses
/// keeps the one it replaces and passes the rest on.
std::shared_ptr<HttpTransport> transport();
/// Null goes back to the network.
void SetTransport(std::shared_ptr<HttpTransport> transport);

} // namespace Http
} // namespace Engine

#include "backend/HttpFront.h"

#include <httplib.h>

#include <stdexcept>

#include "backend/Server.h"
#include "platform/base/text/NumberText.h"
#include "platform/io/Url.h"

namespace Backend {
namespace {

constexpr std::string_view BASE_PATH = "/js";
/// A connection holds its thread until it has been idle for `IDLE_SECONDS`.
constexpr size_t CONNECTION_THREADS = 64;
constexpr int IDLE_SECONDS = 2;
constexpr size_t REQUESTS_PER_CONNECTION = 1000;
/// An oversized form is read up to here, because a client that is cut off while sending never sees the reply.
constexpr size_t LARGEST_DRAINED = 8 * Wire::LARGEST_FORM;

std::unique_ptr<httplib::Server> MakeListener(const HttpFront::Options& options) {
    if (options.certificate.empty()) return std::make_unique<httplib::Server>();
    auto secure = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
    if (!secure->is_valid()) throw std::runtime_error("The certificate or its key cannot be used");
    SSL_CTX_set_min_proto_version(secure->ssl_context(), TLS1_2_VERSION);
    return secure;
}

/// The body is read here because the library refuses all but small forms when it reads them itself.
void Answer(Server& server, const httplib::Request& request, httplib::Response& response,
            const httplib::ContentReader& read) {
    std::string form;
    size_t received = 0;
    const bool complete = !request.is_multipart_form_data() && read([&](const char* bytes, size_t count) {
        if (form.size() <= Wire::LARGEST_FORM) form.append(bytes, count);
        return (received += count) <= LARGEST_DRAINED;
    });
    const bool oversized = received > Wire::LARGEST_FORM || response.status == int(Code::TOO_LARGE);
    response.status = 200;
    response.set_content(complete ? server.Handle(std::string_view(request.path).substr(BASE_PATH.size()), form)
                                  : Wire::Refuse({oversized ? Code::TOO_LARGE : Code::MALFORMED, "unreadable form"}),
                         "application/json");
}

/// Turns away everything but a POST under the base path, before any of its body is read.
httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "POST" && request.path.starts_with(BASE_PATH) && request.path.size() < 100 &&
        request.path.find_first_of("\r\n") == std::string::npos)
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = 404;
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

HttpFront::HttpFront(Server& server, const Options& options) {
    const size_t colon = options.listen.rfind(':');
    const auto url = Engine::Url::Parse("http://" + options.listen.substr(0, colon));
    int port = Engine::TryParse<int>(options.listen.substr(colon + 1), Engine::Culture::Invariant()).value_or(-1);
    if (colon == std::string::npos || !url || port < 0 || port > 65535)
        throw std::runtime_error(options.listen + " is not HOST:PORT");
    if (options.certificate.empty() && !url->isLoopback())
        throw std::runtime_error("Listening on " + url->host + " needs a certificate: give --cert and --key");

    http = MakeListener(options);
    http->new_task_queue = [] { return new httplib::ThreadPool(CONNECTION_THREADS); };
    http->set_tcp_nodelay(true).set_payload_max_length(LARGEST_DRAINED);
    http->set_keep_alive_timeout(IDLE_SECONDS).set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
    http->set_pre_routing_handler(Screen);
    http->Post(".*", [&server](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& read) { Answer(server, request, response, read); });

    // The library's own options would let a second server share the port unnoticed.
    const auto descriptor = std::make_shared<int>(-1);
    http->set_socket_options([descriptor](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *descriptor = socket;
    });
    const std::string host = url->host.starts_with('[') ? url->host.substr(1, url->host.size() - 2) : url->host;
    port = port == 0 ? http->bind_to_any_port(host) : http->bind_to_port(host, port) ? port : -1;
    if (port < 0) throw std::runtime_error("Cannot listen on " + options.listen);
    // Its queue of five waiting connections would drop a burst of players.
    listen(*descriptor, SOMAXCONN);

    baseAddress = (options.certificate.empty() ? "http://" : "https://") + url->host + ":" + std::to_string(port) +
                  std::string(BASE_PATH);
    listener = std::thread([this] { http->listen_after_bind(); });
    // Stopping has no effect on a listener that has not begun.
    while (!http->is_running()) std::this_thread::yield();
}

HttpFront::~HttpFront() {
    http->stop();
    listener.join();
}

} // namespace Backend

#include "backend/HttpFront.h"

#include <netdb.h>
#include <openssl/err.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "backend/Server.h"
#include "backend/front/EventLoop.h"
#include "platform/base/text/NumberText.h"
#include "platform/io/Url.h"

namespace Backend {
namespace {

constexpr std::string_view BASE_PATH = "/js";

Front::TlsContext MakeTls(const HttpFront::Options& options) {
    if (options.certificate.empty()) return {nullptr, SSL_CTX_free};
    Front::TlsContext tls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX* context = tls.get();
    const bool usable = context && SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) == 1 &&
                        SSL_CTX_use_certificate_chain_file(context, options.certificate.c_str()) == 1 &&
                        SSL_CTX_use_PrivateKey_file(context, options.key.c_str(), SSL_FILETYPE_PEM) == 1 &&
                        SSL_CTX_check_private_key(context) == 1;
    ERR_clear_error();
    if (!usable) throw std::runtime_error("The certificate or its key cannot be used");
    SSL_CTX_set_options(context, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
    // Writes may stop half way on a full socket; and an idle connection keeps no buffers.
    SSL_CTX_set_mode(context,
                     SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
    return tls;
}

/// A socket that listens on `host`, and its port; -1 when it cannot.
std::pair<int, int> Listen(const std::string& host, int port) {
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return {-1, -1};
    int listener = -1;
    for (const addrinfo* address = found; address && listener < 0; address = address->ai_next) {
        listener = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (listener < 0) continue;
        // Only this: sharing the port as well would let a second server start on it unnoticed.
        const int on = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(listener, address->ai_addr, address->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0)
            close(std::exchange(listener, -1));
    }
    freeaddrinfo(found);
    if (listener < 0) return {-1, -1};
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length);
    const in_port_t number = bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                         : reinterpret_cast<sockaddr_in&>(bound).sin_port;
    return {listener, ntohs(number)};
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

    Front::TlsContext tls = MakeTls(options);
    const std::string host = url->host.starts_with('[') ? url->host.substr(1, url->host.size() - 2) : url->host;
    int listener = -1;
    std::tie(listener, port) = Listen(host, port);
    if (listener < 0) throw std::runtime_error("Cannot listen on " + options.listen);

    baseAddress = (options.certificate.empty() ? "http://" : "https://") + url->host + ":" + std::to_string(port) +
                  std::string(BASE_PATH);
    loop = std::make_unique<Front::EventLoop>(server, listener, std::move(tls));
}

HttpFront::~HttpFront() = default;

} // namespace Backend

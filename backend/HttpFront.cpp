#include "backend/HttpFront.h"

#include <malloc.h>
#include <netdb.h>
#include <openssl/err.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "backend/Server.h"
#include "backend/front/EventLoop.h"
#include "backend/front/Workers.h"
#include "platform/base/text/NumberText.h"
#include "platform/io/Url.h"

namespace Backend {
namespace {

constexpr std::string_view BASE_PATH = "/js";
constexpr int WORKERS = 4;
constexpr unsigned MOST_LOOPS = 64;
/// Files kept for the database, its journal and the log, whatever the connections take; and those of each loop.
constexpr rlim_t RESERVED_FILES = 64;
constexpr rlim_t FILES_PER_LOOP = 3;
constexpr rlim_t FEWEST_CONNECTIONS = 16;
constexpr size_t MEGABYTE = 1 << 20;
constexpr size_t LARGEST_KEPT_ON_HEAP = 128 << 10;
/// Of each second of each loop, what TLS handshakes may take together, so that requests, and the handshakes of those
/// who come seldom, still find the loops free.
constexpr auto HANDSHAKES_PER_LOOP = std::chrono::milliseconds(500);
/// The part of the budget that only small requests may use: with the defaults 64 MB, room for a thousand requests
/// of 64 KB and far more of the size that nearly all are.
constexpr size_t SMALL_SHARE = 8;

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

TlsContext MakeTls(const HttpFront::Options& options) {
    if (options.certificate.empty()) return {nullptr, SSL_CTX_free};
    TlsContext tls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX* context = tls.get();
    // Only the groups that cost least to agree on a key with: of the others a stranger may pick the dearest, as P-384
    // at 5 ms a handshake, and send that choice again and again for nothing. A client that offers none of these first
    // is asked again for one of them, or refused, both at little cost.
    const bool usable = context && SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) == 1 &&
                        SSL_CTX_set1_groups_list(context, "X25519:P-256") == 1 &&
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

/// As many connections as the limits allow and the process has files for.
size_t LargestCount(const ServerLimits& limits, unsigned loops) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t reserved = RESERVED_FILES + FILES_PER_LOOP * loops;
    const rlim_t room = files.rlim_cur > reserved + FEWEST_CONNECTIONS ? files.rlim_cur - reserved : FEWEST_CONNECTIONS;
    return size_t(std::min<rlim_t>(room, rlim_t(limits.connections)));
}

Front::Quotas::Limits QuotasOf(const ServerLimits& limits, unsigned loops) {
    return {.connections = LargestCount(limits, loops),
            .connectionsPerAddress = size_t(limits.connectionsPerAddress),
            .newConnectionsPerSecond = limits.newConnectionsPerSecond,
            .bytes = size_t(limits.bufferedMegabytes) * MEGABYTE,
            .bytesPerAddress = size_t(limits.bufferedMegabytesPerAddress) * MEGABYTE,
            .bytesForSmall = size_t(limits.bufferedMegabytes) * MEGABYTE / SMALL_SHARE};
}

Front::Deadlines DeadlinesOf(const ServerLimits& limits) {
    return {.handshake = std::chrono::seconds(limits.handshakeSeconds),
            .request = std::chrono::seconds(limits.requestSeconds),
            .idle = std::chrono::seconds(limits.idleSeconds)};
}

} // namespace

struct HttpFront::Running {
    Running(Server& server, int listener, TlsContext tls, unsigned loopCount)
        : listener(listener),
          tls(std::move(tls)),
          quotas(QuotasOf(server.limits(), loopCount)),
          handshakes(HANDSHAKES_PER_LOOP * loopCount),
          workers(std::make_unique<Front::Workers>(server, WORKERS)) {
        const Front::EventLoop::Shared shared{.listener = listener,
                                              .tls = this->tls.get(),
                                              .deadlines = DeadlinesOf(server.limits()),
                                              .quotas = quotas,
                                              .workers = *workers,
                                              .handshakes = this->tls ? &handshakes : nullptr,
                                              .accepting = &accepting};
        try {
            for (unsigned i = 0; i < loopCount; ++i) loops.push_back(std::make_unique<Front::EventLoop>(shared));
        } catch (...) {
            Stop();
            throw;
        }
    }
    ~Running() { Stop(); }

    /// All loops at once, so that none waits for another's grace; the workers only once no loop can ask any more.
    void Stop() {
        for (const auto& loop : loops) loop->Stop();
        for (const auto& loop : loops) loop->Join();
        workers.reset();
        loops.clear();
        if (listener >= 0) close(std::exchange(listener, -1));
    }

    int listener;
    TlsContext tls;
    Front::Quotas quotas;
    Front::HandshakeBudget handshakes;
    std::mutex accepting;
    std::unique_ptr<Front::Workers> workers;
    std::vector<std::unique_ptr<Front::EventLoop>> loops;
};

HttpFront::HttpFront(Server& server, const Options& options) {
    const size_t colon = options.listen.rfind(':');
    const auto url = Engine::Url::Parse("http://" + options.listen.substr(0, colon));
    int port = Engine::TryParse<int>(options.listen.substr(colon + 1), Engine::Culture::Invariant()).value_or(-1);
    if (colon == std::string::npos || !url || port < 0 || port > 65535)
        throw std::runtime_error(options.listen + " is not HOST:PORT");
    if (options.certificate.empty() && !url->isLoopback())
        throw std::runtime_error("Listening on " + url->host + " needs a certificate: give --cert and --key");

    TlsContext tls = MakeTls(options);
    const std::string host = url->host.starts_with('[') ? url->host.substr(1, url->host.size() - 2) : url->host;
    int listener = -1;
    std::tie(listener, port) = Listen(host, port);
    if (listener < 0) throw std::runtime_error("Cannot listen on " + options.listen);

    baseAddress = (options.certificate.empty() ? "http://" : "https://") + url->host + ":" + std::to_string(port) +
                  std::string(BASE_PATH);
    // Bodies go back to the system as soon as they are freed, whichever thread freed them. Left to itself, the
    // allocator would take the largest block freed as the size from which to map blocks of their own, and keep the
    // bodies of each loop thread in memory apart, beyond what the budget counts.
    mallopt(M_MMAP_THRESHOLD, int(LARGEST_KEPT_ON_HEAP));
    const unsigned loops = std::clamp(std::thread::hardware_concurrency(), 1u, MOST_LOOPS);
    running = std::make_unique<Running>(server, listener, std::move(tls), loops);
}

HttpFront::~HttpFront() = default;

} // namespace Backend

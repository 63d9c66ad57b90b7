#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Backend {

class Server;
namespace Front {
class EventLoop;
}

/// Serves a `Server` over HTTP or HTTPS, on threads of its own, for as long as it lives. The operations are under
/// "/js", as in "/js/api/status".
///
/// One thread waits on every connection at once and a few others run the requests, so thousands of idle or slow
/// clients cost only their memory. Each handshake, request and reply has a deadline, and each address a number of
/// connections (the server's `limits()`); a connection beyond that, or beyond the files the process may open, is
/// closed at once, and the rest go on.
class HttpFront {
public:
    struct Options {
        /// HOST:PORT, with an IPv6 address in brackets. Port 0 takes any that is free.
        std::string listen;
        /// PEM files. Without them only a loopback address is allowed, since tokens would travel unprotected.
        std::filesystem::path certificate;
        std::filesystem::path key;
    };

    /// Throws `std::runtime_error` when it cannot or must not listen there.
    HttpFront(Server& server, const Options& options);
    /// Answers the requests that are under way first.
    ~HttpFront();

    /// What a client's `API_HOST` must be.
    const std::string& address() const { return baseAddress; }

private:
    std::unique_ptr<Front::EventLoop> loop;
    std::string baseAddress;
};

} // namespace Backend

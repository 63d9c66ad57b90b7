#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Backend {

class Server;

/// Serves a `Server` over HTTP or HTTPS, on threads of its own, for as long as it lives. The operations are under
/// "/js", as in "/js/api/status".
///
/// A thread for each core waits on its share of the connections, each thread on many at once, and a few others run the
/// requests, so thousands of idle or slow clients cost only their memory, and TLS handshakes take every core. Each
/// handshake, request and reply has a deadline, and each address a number of connections, of new connections each
/// second and a share of the memory for requests and replies (the server's `limits()`). At the cap of connections in
/// all, or of the files the process may open, a newcomer from an address that holds less than its share takes the place
/// of a connection of the address that holds the most; any other connection beyond the limits is closed at once; a
/// request beyond the memory is refused; the rest go on.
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
    /// The listener, its loops and what they share.
    struct Running;

    std::unique_ptr<Running> running;
    std::string baseAddress;
};

} // namespace Backend

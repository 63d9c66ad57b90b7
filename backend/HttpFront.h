#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Backend {

class Server;

/// Serves a `Server` over HTTP or HTTPS, on threads of its own, for as long as it lives. The operations are under
/// "/js", as in "/js/api/status".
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
    std::unique_ptr<httplib::Server> http;
    std::thread listener;
    std::string baseAddress;
};

} // namespace Backend

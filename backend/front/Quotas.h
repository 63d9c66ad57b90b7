#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "backend/Allowance.h"

namespace Backend::Front {

using Clock = std::chrono::steady_clock;

/// What the connections of each address hold at once, and all of them together, across every event loop: the
/// connections themselves and the bytes of their requests and replies. A connection is admitted only within the limits
/// of its address and of the server, so that neither one address nor a crowd of them can take the server's memory or
/// its files. Safe on any thread.
class Quotas {
public:
    struct Limits {
        size_t connections = 0;
        size_t connectionsPerAddress = 0;
        /// New connections from one address: this many at once, and as many again over each second.
        int newConnectionsPerSecond = 0;
        size_t bytes = 0;
        size_t bytesPerAddress = 0;
    };

    /// What one admitted connection holds, given back when it is destroyed.
    class Share {
    public:
        Share(Share&& other) noexcept;
        Share& operator=(Share&&) = delete;
        ~Share();

        /// Asks to hold `bytes` in all, more or fewer than before. False, holding what it held, when that would take
        /// its address beyond its share, or to more than would be left free of the server's budget; holding less is
        /// always granted.
        bool Hold(size_t bytes);
        size_t held() const { return bytes; }
        const std::string& peer() const { return address; }

    private:
        friend class Quotas;
        Share(Quotas& quotas, std::string address) : quotas(&quotas), address(std::move(address)) {}

        Quotas* quotas;
        std::string address;
        size_t bytes = 0;
    };

    explicit Quotas(const Limits& limits) : limits(limits), newConnections(limits.newConnectionsPerSecond, 1000) {}

    /// A connection from `peer` that arrived at `now`, or nothing when its address has as many open as it may, or has
    /// opened as many as it may this second, or the server has as many as it may.
    std::optional<Share> Admit(std::string peer, Clock::time_point now);

    size_t connections() const;
    size_t bytes() const;
    /// Whether at least `bytes` have been given back since it last said so.
    bool Released(size_t bytes);

private:
    struct Address {
        size_t connections = 0;
        size_t bytes = 0;
    };

    bool Change(const std::string& peer, size_t from, size_t to);
    void Leave(const std::string& peer, size_t bytes);

    const Limits limits;
    Allowance newConnections;
    /// Guards the four below.
    mutable std::mutex mutex;
    std::unordered_map<std::string, Address> addresses;
    size_t totalConnections = 0;
    size_t totalBytes = 0;
    size_t released = 0;
};

} // namespace Backend::Front

#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/Allowance.h"

namespace Backend::Front {

using Clock = std::chrono::steady_clock;

/// What the connections of each address hold at once, and all of them together, across every event loop: the
/// connections themselves, the bytes of their requests and replies and what their TLS handshakes take. A connection is
/// admitted only within the limits of its address and of the server, so that neither one address nor a crowd of them
/// can take the server's memory or its files. What it refuses it counts, for the log. Safe on any thread.
class Quotas {
public:
    /// Requests smaller than this, with their replies, are nearly all; they may use room that larger ones may not.
    static constexpr size_t SMALL_REQUEST = 64 << 10;

    struct Limits {
        size_t connections = 0;
        size_t connectionsPerAddress = 0;
        /// New connections from one address: this many at once, and as many again over each second.
        int newConnectionsPerSecond = 0;
        size_t bytes = 0;
        size_t bytesPerAddress = 0;
        /// Of `bytes`, what only small requests may use, so that however much large ones and handshakes take, a
        /// small request finds room.
        size_t bytesForSmall = 0;
    };

    /// What a connection asks to hold, and what for.
    struct Room {
        enum class For { REQUEST, REPLY, HANDSHAKE };
        /// The bytes that it holds.
        size_t held = 0;
        /// What its address must have room for: more than it holds while a body is coming whose length its head gave,
        /// so that the address cannot promise itself more than its share. Only its address counts it, never the
        /// server, since a head costs nothing to send.
        size_t expected = 0;
        /// Whether it is for a request under `SMALL_REQUEST` and its reply: not for a handshake, which may use the
        /// room kept for those only while its address holds hardly anything.
        bool small = true;
        For what = For::REQUEST;
    };

    /// What one admitted connection holds, given back when it is destroyed.
    class Share {
    public:
        Share(Share&& other) noexcept;
        Share& operator=(Share&&) = delete;
        ~Share();

        /// Asks to hold `room` in all, more or less than before. False, holding what it held, when that would take
        /// its address beyond its share or the server beyond its budget (without the room kept for small requests,
        /// unless it is one), or its address to more than would be left free of that budget; holding less is always
        /// granted.
        bool Hold(const Room& room);
        /// Holds `bytes` for a small request.
        bool Hold(size_t bytes) { return Hold(Room{.held = bytes}); }
        size_t held() const { return room.held; }
        const std::string& peer() const { return address; }

    private:
        friend class Quotas;
        Share(Quotas& quotas, std::string address) : quotas(&quotas), address(std::move(address)) {}

        Quotas* quotas;
        std::string address;
        Room room;
    };

    explicit Quotas(const Limits& limits) : limits(limits), newConnections(limits.newConnectionsPerSecond, 1000) {}

    /// A connection from `peer` that arrived at `now`, or nothing when its address has as many open as it may, or has
    /// opened as many as it may this second, or the server has as many as it may.
    std::optional<Share> Admit(std::string peer, Clock::time_point now);

    size_t connections() const;
    size_t bytes() const;
    /// Whether at least `bytes` have been given back since it last said so.
    bool Released(size_t bytes);
    /// Lines for the log that count what was refused since the last of them, at most once a second in all and only
    /// when something was.
    std::vector<std::string> Report(Clock::time_point now);

private:
    struct Address {
        size_t connections = 0;
        size_t bytes = 0;
        /// What its connections hold or expect, the larger of the two for each.
        size_t expected = 0;
    };

    /// Counts of refusals since the last report.
    struct Refusals {
        size_t atOnce = 0;
        size_t perSecond = 0;
        size_t inAll = 0;
        size_t requests = 0;
        size_t replies = 0;
        size_t handshakes = 0;
        size_t overShare = 0;
        size_t overBudget = 0;
    };

    bool Change(const std::string& peer, const Room& from, const Room& to);
    void Leave(const std::string& peer, const Room& room);

    const Limits limits;
    Allowance newConnections;
    /// Guards the ones below.
    mutable std::mutex mutex;
    std::unordered_map<std::string, Address> addresses;
    size_t totalConnections = 0;
    size_t totalBytes = 0;
    size_t released = 0;
    Refusals refusals;
    std::optional<Clock::time_point> lastReport;
};

} // namespace Backend::Front

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backend/Allowance.h"

namespace Backend::Front {

using Clock = std::chrono::steady_clock;

/// What the connections of each address hold at once, and all of them together, across every event loop: the
/// connections themselves, the bytes of their requests and replies and what their TLS handshakes take. A connection is
/// admitted only within the limits of its address and of the server, so that neither one address nor a crowd of them
/// can take the server's memory or its files. At the cap, a newcomer from an address that holds less than an equal
/// share takes the place of a connection of the address that holds the most; and where the budget has no room for a
/// small request of an address that holds little, or of a connection that has had a request answered, the slowest
/// request under way of the address that holds the most gives way to it. So a crowd of addresses crowds out only
/// itself. What it refuses, and what gave way, it counts for the log. Safe on any thread.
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
        /// For a request whose first byte has come and whose last has not: when that first byte came, and how many
        /// bytes of its body have come since. Such a request may have to give way to a small one of another.
        std::optional<Clock::time_point> begun;
        size_t arrived = 0;
        /// Whether its connection has had a request answered already: its next small request may take the place of a
        /// request under way of the address that holds the most, its own included, whatever its own address holds.
        bool kept = false;
    };

    /// Whoever keeps admitted connections, so that one of them can be asked to give way to a newcomer. It is told on
    /// the newcomer's thread, and closes that connection on its own; until then the connection counts only against the
    /// files, not against its address.
    class Holder {
    public:
        virtual void GiveWay(uint64_t id) = 0;

    protected:
        ~Holder() = default;
    };

    /// Where an admitted connection is kept. One with no holder is never asked to give way.
    struct Place {
        Holder* holder = nullptr;
        uint64_t id = 0;
    };

    /// What one admitted connection holds, given back when it is destroyed.
    class Share {
    public:
        Share(Share&& other) noexcept;
        Share& operator=(Share&&) = delete;
        ~Share();

        /// Asks to hold `room` in all, more or less than before. False, holding what it held, when that would take
        /// its address beyond its share or the server beyond its budget (without the room kept for small requests,
        /// unless it is one), or its address to more than would be left free of that budget, and no request under way
        /// may give way to it; holding less is always granted.
        bool Hold(const Room& room);
        /// Holds `bytes` for a small request.
        bool Hold(size_t bytes) { return Hold(Room{.held = bytes}); }
        /// Has `ask` called when its request under way gives way to another, on that other's thread and with the quotas
        /// locked, so it must only pass the word on to the connection's own thread, which then closes it. What it held
        /// counts no more from that moment, and it may hold nothing more.
        void WhenToGiveWay(std::function<void()> ask);
        size_t held() const;
        bool gaveWay() const;
        const std::string& peer() const { return address; }
        /// Says that a whole request has come on it, so that its address's connections that have had none give way
        /// before it.
        void Served();

    private:
        friend class Quotas;
        Share(Quotas& quotas, std::string address, uint64_t order)
            : quotas(&quotas), address(std::move(address)), standing{false, order} {}

        Quotas* quotas;
        std::string address;
        /// These only with the quotas locked, since another thread may make it give way.
        Room room;
        /// Whether it has been served, and when it came among all the connections.
        std::pair<bool, uint64_t> standing;
        std::function<void()> giveWay;
        bool yielded = false;
        /// Among its address's requests under way.
        bool listed = false;
    };

    explicit Quotas(const Limits& limits) : limits(limits), newConnections(limits.newConnectionsPerSecond, 1000) {}

    /// A connection from `peer` that arrived at `now`, kept at `place`, or nothing when its address has as many open as
    /// it may, or has opened as many as it may this second, or the server has as many as it may and the newcomer may
    /// not take another's place. It may when its address holds less than an equal share of them, and would still hold
    /// fewer than the address that holds the most: then that address's connection that has done least, no whole
    /// request yet and held the longest, gives way, and its holder is told before this returns.
    std::optional<Share> Admit(std::string peer, Clock::time_point now, Place place);
    /// One that is never asked to give way.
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
        /// Of `connections`, those that were asked to give way at the cap and have not gone yet.
        size_t leaving = 0;
        /// Its connections that may still be asked to give way at the cap, in the order in which they would.
        std::map<std::pair<bool, uint64_t>, Place> places;
        /// Its connections with a request under way, which may have to give way for memory.
        std::vector<Share*> underWay;
    };
    using Entry = std::pair<const std::string, Address>;
    enum class Refusal { NONE, OVER_SHARE, OVER_BUDGET };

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
        /// Connections that gave way at the cap, and requests under way that gave way for memory.
        size_t connectionsGaveWay = 0;
        size_t requestsGaveWay = 0;
    };

    bool Change(Share& share, const Room& to);
    void Leave(Share& share);
    /// Whether `address` may hold `to` where its connection held `from`.
    Refusal Fits(const Address& address, const Room& from, const Room& to) const;

    // Giving way for memory.
    /// Has requests under way of others give way until `to` fits, where they may; false when it still does not.
    bool MakeRoom(Share& asking, Address& address, const Room& to, Refusal refusal);
    /// The request under way that must give way to `to` of `asking` for `refusal`, if any may.
    Share* GivingWay(const Share& asking, const Address& address, const Room& to, Refusal refusal) const;
    /// Of an address's requests under way, not `asking`, the one whose bytes have come the slowest.
    Share* Slowest(const Address& address, const Share& asking, Clock::time_point now) const;
    /// Gives back all that `share` holds, as when it gives way; and takes `room` back for it, when it need not.
    void Release(Share& share);
    void Restore(Share& share, const Room& room);
    /// Keeps `share` among the requests under way of its address, `named`, while it has one and has not given way;
    /// and the addresses that have any in order of what they hold. Before and after what an address holds changes.
    void Unlist(Share& share, const std::string& named, Address& address);
    void List(Share& share, const std::string& named, Address& address);

    // Giving way at the cap.
    void Serve(const std::string& peer, std::pair<bool, uint64_t>& standing);
    /// The address that a newcomer from `newcomer` may take a connection of at the cap, if any.
    Entry* Crowded(const Entry& newcomer);
    /// Asks the connection of `crowded` that has done least to give way; where it is kept.
    Place GiveWay(Entry& crowded);
    /// Files `entry` under what it holds now, having held `before`.
    void Regroup(Entry& entry, size_t before);

    const Limits limits;
    Allowance newConnections;
    /// Guards the ones below.
    mutable std::mutex mutex;
    std::unordered_map<std::string, Address> addresses;
    /// The addresses that have requests under way, the one that holds the most first.
    std::set<std::pair<size_t, const std::string*>, std::greater<>> heaviest;
    size_t totalConnections = 0;
    /// Of those, the ones that were asked to give way and have not gone yet.
    size_t totalLeaving = 0;
    /// The addresses by how many connections each holds, of those that hold any.
    std::map<size_t, std::unordered_set<Entry*>> byHolding;
    uint64_t nextOrder = 0;
    size_t totalBytes = 0;
    size_t released = 0;
    Refusals refusals;
    std::optional<Clock::time_point> lastReport;
};

} // namespace Backend::Front

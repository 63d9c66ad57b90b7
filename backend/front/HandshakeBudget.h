#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "backend/front/Quotas.h"

namespace Backend::Front {

/// How many TLS handshakes the event loops begin, so that all of them together take no more than a given part of each
/// second, however many addresses ask: a stranger can make the server sign and agree on keys for the price of a few
/// bytes it recorded once. While handshakes come faster than that, a new connection is begun only if its address has
/// had less than an equal share of them lately, so that the addresses that send most are turned away and one that sends
/// few, as a player does, never is; and a loop that is behind with the handshakes it has, as on a machine that gives
/// it less time than the budget counts on, begins only those of addresses that began hardly any. What a handshake
/// costs is learnt from those that ran. Safe on any thread.
class HandshakeBudget {
public:
    /// `perSecond` of each second, for all handshakes together.
    explicit HandshakeBudget(Clock::duration perSecond) : perSecond(perSecond) {}

    /// Whether a new connection from `peer` that arrived at `now` may begin its handshake, on a loop that is `behind`
    /// with the handshakes it has or not; counted if so.
    bool Admit(const std::string& peer, Clock::time_point now, bool behind = false);
    /// Counts the time that a step of a handshake took.
    void Spend(Clock::duration taken);
    /// A line for the log that counts the connections turned away since the last one, at most once a second and only
    /// when some were.
    std::optional<std::string> Report(Clock::time_point now);

private:
    /// What one second held.
    struct Second {
        std::unordered_map<std::string, double> byAddress;
        double begun = 0;
        Clock::duration spent{};
    };

    /// Moves on to the second of `now`.
    void Roll(Clock::time_point now);
    /// What this second and the part of the last that is still within a second of `now` hold.
    double Lately(double thisSecond, double lastSecond, Clock::time_point now) const;

    const Clock::duration perSecond;
    /// Guards the ones below.
    std::mutex mutex;
    Clock::time_point secondStart;
    Second current;
    Second last;
    /// The addresses of this second that the last did not have.
    size_t newcomers = 0;
    /// Turned away since the last report, and of those, while a loop was behind.
    size_t turnedAway = 0;
    size_t turnedAwayBehind = 0;
    std::optional<Clock::time_point> lastReport;
};

} // namespace Backend::Front

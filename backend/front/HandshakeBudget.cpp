#include "backend/front/HandshakeBudget.h"

#include <algorithm>

namespace Backend::Front {
namespace {

using namespace std::chrono_literals;

/// What a handshake is taken to cost until some have run: about what signing with a key of RSA takes.
constexpr Clock::duration FIRST_GUESS = 1ms;
/// While a loop is behind, it begins handshakes only of addresses that began fewer than this lately, as a player does:
/// a machine that lends the server less time than the budget counts on must not fall further behind.
constexpr double FEW = 2;

} // namespace

void HandshakeBudget::Roll(Clock::time_point now) {
    if (now - secondStart < 1s) return;
    if (now - secondStart < 2s) {
        last = std::move(current);
        secondStart += 1s;
    } else {
        last = {};
        secondStart = now;
    }
    current = {};
    newcomers = 0;
}

double HandshakeBudget::Lately(double thisSecond, double lastSecond, Clock::time_point now) const {
    const double intoSecond = std::chrono::duration<double>(now - secondStart).count();
    return thisSecond + lastSecond * std::max(0.0, 1 - intoSecond);
}

bool HandshakeBudget::Admit(const std::string& peer, Clock::time_point now, bool behind) {
    const std::lock_guard lock(mutex);
    Roll(now);
    const double begun = current.begun + last.begun;
    const Clock::duration spent = current.spent + last.spent;
    const double cost = begun > 0 && spent > 0s ? std::chrono::duration<double>(spent).count() / begun
                                                : std::chrono::duration<double>(FIRST_GUESS).count();
    const double allowed = std::chrono::duration<double>(perSecond).count() / cost;
    if (behind || Lately(current.begun, last.begun, now) >= allowed) {
        const auto inLast = last.byAddress.find(peer);
        const auto inCurrent = current.byAddress.find(peer);
        const double mine = Lately(inCurrent == current.byAddress.end() ? 0 : inCurrent->second,
                                   inLast == last.byAddress.end() ? 0 : inLast->second, now);
        const size_t addresses = last.byAddress.size() + newcomers +
                                 (inLast == last.byAddress.end() && inCurrent == current.byAddress.end());
        const double share = allowed / double(addresses);
        if (mine >= (behind ? std::min(share, FEW) : share)) {
            ++turnedAway;
            turnedAwayBehind += behind;
            return false;
        }
    }
    const auto [counted, added] = current.byAddress.try_emplace(peer, 0);
    counted->second += 1;
    if (added && !last.byAddress.contains(peer)) ++newcomers;
    current.begun += 1;
    return true;
}

void HandshakeBudget::Spend(Clock::duration taken) {
    const std::lock_guard lock(mutex);
    current.spent += taken;
}

std::optional<std::string> HandshakeBudget::Report(Clock::time_point now) {
    const std::lock_guard lock(mutex);
    if (turnedAway == 0 || (lastReport && now - *lastReport < 1s)) return std::nullopt;
    std::string line =
        "New TLS connections turned away for the time their handshakes would take: " + std::to_string(turnedAway) +
        ", of which " + std::to_string(turnedAwayBehind) + " while a loop was behind";
    turnedAway = turnedAwayBehind = 0;
    lastReport = now;
    return line;
}

} // namespace Backend::Front

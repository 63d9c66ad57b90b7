#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Backend {

/// How many more of one kind of thing each address may add: `perPeriod` at once, and as many again over each period,
/// refilled evenly. An address whose allowance is whole again is forgotten, so the table holds only the busy ones.
/// Safe on any thread.
class Allowance {
public:
    /// The period is in the unit of the times given to `Take`: an hour of Unix seconds unless told otherwise.
    explicit Allowance(int perPeriod, int64_t period = 3600) : perPeriod(perPeriod), period(period) {}

    /// Spends one of the address's allowance at `now`; false, spending nothing, when it is used up. An empty address, a
    /// request from inside the game, is never limited.
    bool Take(std::string_view address, int64_t now);

private:
    struct Left {
        double count = 0;
        int64_t since = 0;
    };

    /// Tops up what the address had at its last request.
    double Refilled(const Left& left, int64_t now) const;

    const double perPeriod;
    const int64_t period;
    std::mutex mutex;
    std::unordered_map<std::string, Left> addresses;
    int64_t lastSweep = 0;
};

/// What the server limits per address.
struct Allowances {
    Allowance newAccounts;
    Allowance errorReports;
};

} // namespace Backend

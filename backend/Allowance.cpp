#include "backend/Allowance.h"

#include <algorithm>

namespace Backend {
namespace {

/// How often, in parts of a period, the table drops the addresses that are whole again.
constexpr int64_t SWEEPS_PER_PERIOD = 6;

} // namespace

double Allowance::Refilled(const Left& left, int64_t now) const {
    // A clock set back refills nothing, rather than taking away.
    const double elapsed = double(std::max<int64_t>(0, now - left.since));
    return std::min(perPeriod, left.count + elapsed * perPeriod / double(period));
}

bool Allowance::Take(std::string_view address, int64_t now) {
    if (address.empty()) return true;
    const std::lock_guard lock(mutex);
    if (now - lastSweep >= period / SWEEPS_PER_PERIOD || now < lastSweep) {
        std::erase_if(addresses, [&](const auto& entry) { return Refilled(entry.second, now) >= perPeriod; });
        lastSweep = now;
    }
    const auto [found, added] = addresses.try_emplace(std::string(address), Left{perPeriod, now});
    Left& left = found->second;
    left.count = Refilled(left, now);
    left.since = now;
    if (left.count < 1) return false;
    left.count -= 1;
    return true;
}

} // namespace Backend

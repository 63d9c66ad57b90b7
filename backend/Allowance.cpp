#include "backend/Allowance.h"

#include <algorithm>

namespace Backend {
namespace {

constexpr double SECONDS_PER_HOUR = 3600;
/// How often the table drops the addresses that are whole again.
constexpr int64_t SWEEP_SECONDS = 600;

} // namespace

double Allowance::Refilled(const Left& left, int64_t now) const {
    // A clock set back refills nothing, rather than taking away.
    const double elapsed = double(std::max<int64_t>(0, now - left.since));
    return std::min(perHour, left.count + elapsed * perHour / SECONDS_PER_HOUR);
}

bool Allowance::Take(std::string_view address, int64_t now) {
    if (address.empty()) return true;
    const std::lock_guard lock(mutex);
    if (now - lastSweep >= SWEEP_SECONDS || now < lastSweep) {
        std::erase_if(addresses, [&](const auto& entry) { return Refilled(entry.second, now) >= perHour; });
        lastSweep = now;
    }
    const auto [found, added] = addresses.try_emplace(std::string(address), Left{perHour, now});
    Left& left = found->second;
    left.count = Refilled(left, now);
    left.since = now;
    if (left.count < 1) return false;
    left.count -= 1;
    return true;
}

} // namespace Backend

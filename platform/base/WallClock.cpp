#include "platform/base/WallClock.h"

#include <atomic>

namespace Engine::WallClock {
namespace {

std::atomic<bool> frozen = false;
std::atomic<TimePoint::rep> offset = 0;

} // namespace

TimePoint Now() {
    return (frozen ? TimePoint() : std::chrono::system_clock::now()) + TimePoint::duration(offset);
}

int64_t UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void Freeze(TimePoint at) {
    offset = at.time_since_epoch().count();
    frozen = true;
}

void Advance(std::chrono::duration<double> by) {
    offset += std::chrono::round<TimePoint::duration>(by).count();
}

} // namespace Engine::WallClock

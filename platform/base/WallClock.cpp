/*
 * Each clock reads as a base plus an offset: the base is the machine's clock, or the zero time
 * point once frozen, so that a frozen reading is the offset alone. Setting or moving time
 * therefore means writing offsets, which are kept in each clock's own ticks.
 */
#include "platform/base/WallClock.h"

#include <algorithm>
#include <atomic>

namespace Engine::WallClock {
namespace {

std::atomic<bool> frozen = false;
std::atomic<TimePoint::rep> offset = 0;
std::atomic<SteadyPoint::rep> steadyOffset = 0;

template <class Duration>
typename Duration::rep Ticks(std::chrono::duration<double> by) {
    return std::chrono::round<Duration>(by).count();
}

} // namespace

TimePoint Now() {
    return (frozen ? TimePoint() : std::chrono::system_clock::now()) + TimePoint::duration(offset);
}

int64_t UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(Now().time_since_epoch()).count();
}

SteadyPoint Steady() {
    return (frozen ? SteadyPoint() : std::chrono::steady_clock::now()) + SteadyPoint::duration(steadyOffset);
}

void Freeze(TimePoint at) {
    // Going on from where it stands, so that freezing is no step back.
    steadyOffset = Steady().time_since_epoch().count();
    offset = at.time_since_epoch().count();
    frozen = true;
}

void Advance(std::chrono::duration<double> by) {
    Step(by);
    // A negative span counts as zero here: Advance(-5 s) sets the calendar back and leaves Steady
    // where it was.
    steadyOffset += Ticks<SteadyPoint::duration>(std::max(by, decltype(by)::zero()));
}

void Step(std::chrono::duration<double> by) {
    offset += Ticks<TimePoint::duration>(by);
}

} // namespace Engine::WallClock

#pragma once

#include <chrono>
#include <cstdint>

/// The calendar time that the whole process sees, the embedded server included. Safe on any thread.
namespace Engine::WallClock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
int64_t UnixSeconds();

/// Detaches the clock from the machine's: from now on only `Advance` moves it.
void Freeze(TimePoint at);
/// Moves the clock, frozen or not.
void Advance(std::chrono::duration<double> by);

} // namespace Engine::WallClock

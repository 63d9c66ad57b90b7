#pragma once

#include <chrono>
#include <cstdint>

/// The calendar time that the whole process sees, the embedded server included, and beside it the time that passes.
/// Safe on any thread.
namespace Engine::WallClock {

using TimePoint = std::chrono::system_clock::time_point;
using SteadyPoint = std::chrono::steady_clock::time_point;

TimePoint Now();
int64_t UnixSeconds();
/// For measuring how long something took: it never runs backwards, whatever is done to the calendar.
SteadyPoint Steady();

/// Detaches both clocks from the machine's: from now on only `Advance` moves them.
void Freeze(TimePoint at);
/// Lets time pass, frozen or not. Back in time, it is `Step`.
void Advance(std::chrono::duration<double> by);
/// Sets the calendar alone, as when the machine's clock is put right: `Steady` does not move.
void Step(std::chrono::duration<double> by);

} // namespace Engine::WallClock

/*
 * Each kind passes its frame to `Gather` first, and counts its own time only in frames where that
 * answers true.
 */
#include "framework/runtime/tasks/Timers.h"

#include <algorithm>

namespace Tavrin {

void TimerBase::Reset() {
    delayTimer = 0;
    isOver = isPause = false;
}

float TimerBase::remain() const {
    return isOver ? 0 : std::max(delay - delayTimer, 0.f);
}

// The comparison is strict: with a delay of 1 and frames of 0.5, the third frame is the first to
// pass.
bool TimerBase::Gather(float deltaTime) {
    if (isOver || isPause) return false;
    delayTimer += deltaTime;
    return delayTimer > delay;
}

bool OnceTimer::Update(float deltaTime) {
    if (!Gather(deltaTime)) return false;
    Kill();
    return true;
}

void DurationTimer::Reset() {
    TimerBase::Reset();
    durationTimer = 0;
}

bool DurationTimer::Update(float deltaTime) {
    if (!Gather(deltaTime)) return false;
    durationTimer += deltaTime;
    // The frame that goes beyond the duration ends the timer without firing.
    isOver = durationTimer > duration;
    return !isOver;
}

void RepeatTimer::Reset() {
    TimerBase::Reset();
    repeatTimer = 0;
}

bool RepeatTimer::Update(float deltaTime) {
    if (!Gather(deltaTime)) return false;
    // The frame that passes the delay already counts here in full.
    repeatTimer += deltaTime;
    if (repeatTimer <= repeat) return false;
    repeatTimer = 0;
    return true;
}

} // namespace Tavrin

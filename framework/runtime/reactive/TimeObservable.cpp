/*
 * Builds the time streams in layers on `PausableInterval`, which sends the tick length at each
 * tick that is not paused. Adding those lengths up gives the running total, taking them from a
 * start gives the countdown, and `TakeFor` sets an end by the clock. The overloads without a pause
 * pass on one that sends nothing.
 */
#include "framework/runtime/reactive/TimeObservable.h"

#include <cmath>

namespace Tavrin::Reactive::TimeObservable {
namespace {

using Engine::Scheduler;
using Engine::TimeSpan;

/// In whole milliseconds, so that the error in a float such as 0.3 cannot add a tick to a countdown.
TimeSpan SpanOf(float seconds) {
    // 0.3f is a little more than 0.3 but becomes exactly 300 ms, so a countdown from 0.9 reaches 0
    // on the third tick.
    return TimeSpan::FromMilliseconds(std::round(double(seconds) * 1000));
}

Scheduler& OrDefault(Scheduler* scheduler) {
    return scheduler ? *scheduler : DefaultScheduler();
}

Pause Never() {
    return Pause::Empty();
}

} // namespace

Scheduler& DefaultScheduler() {
    return Scheduler::MainThread();
}

Times PausableInterval(const Pause& pause, float tick, Scheduler* scheduler) {
    const TimeSpan period = SpanOf(tick);
    return WithPause(Engine::Interval(period, OrDefault(scheduler)).Map([period](int64_t) { return period; }), pause);
}

Times CountedInterval(float tick, Scheduler* scheduler) {
    return CountedInterval(Never(), tick, scheduler);
}

Times CountedInterval(const Pause& pause, float tick, Scheduler* scheduler) {
    // Dropped ticks do not reach the sum, so it grows only while the stream is not paused.
    return PausableInterval(pause, tick, scheduler).Accumulate(TimeSpan(), std::plus());
}

Times Countdown(float initialTime, float tick, Scheduler* scheduler) {
    return Countdown(Never(), initialTime, tick, scheduler);
}

Times Countdown(const Pause& pause, float initialTime, float tick, Scheduler* scheduler) {
    const Times left = PausableInterval(pause, tick, scheduler).Accumulate(SpanOf(initialTime), std::minus());
    // From 3 with a tick of 1 the ticks leave 2, then 1; the third gives 0, which ends the stream
    // unsent.
    return left.TakeWhile([](TimeSpan time) { return time > TimeSpan(); });
}

Times TimerInterval(float duration, float tick, Scheduler* scheduler) {
    return TimerInterval(Never(), duration, tick, scheduler);
}

Times TimerInterval(const Pause& pause, float duration, float tick, Scheduler* scheduler) {
    return PausableInterval(pause, tick, scheduler).TakeFor(SpanOf(duration), OrDefault(scheduler));
}

Times TimerCountedInterval(float duration, float tick, Scheduler* scheduler) {
    return TimerCountedInterval(Never(), duration, tick, scheduler);
}

Times TimerCountedInterval(const Pause& pause, float duration, float tick, Scheduler* scheduler) {
    // With a tick of 1, a duration of 5.5 and two ticks lost to a pause, the total ends at 3.
    return CountedInterval(pause, tick, scheduler).TakeFor(SpanOf(duration), OrDefault(scheduler));
}

} // namespace Tavrin::Reactive::TimeObservable

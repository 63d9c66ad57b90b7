#pragma once

#include "platform/scene/streams/Stream.h"

/// Ready-made streams of time, which send one value each `tick` seconds. `pause` sends true to pause and false to go
/// on; a tick that comes while it is paused is dropped. Without a scheduler they run on game time.
namespace Tavrin::Reactive::TimeObservable {

using Times = Engine::Stream<Engine::TimeSpan>;
using Pause = Engine::Stream<bool>;

inline constexpr int DEFAULT_TICK = 1;

Engine::Scheduler& DefaultScheduler();

template <class T>
Engine::Stream<T> WithPause(const Engine::Stream<T>& observable, const Pause& pause) {
    return observable.PairWithLatest(pause, false)
        .Filter([](const std::pair<T, bool>& flagged) { return !flagged.second; })
        .Map([](const std::pair<T, bool>& flagged) { return flagged.first; });
}

/// The tick itself.
Times PausableInterval(const Pause& pause, float tick = DEFAULT_TICK, Engine::Scheduler* scheduler = nullptr);

/// The running total.
Times CountedInterval(float tick = DEFAULT_TICK, Engine::Scheduler* scheduler = nullptr);
Times CountedInterval(const Pause& pause, float tick = DEFAULT_TICK, Engine::Scheduler* scheduler = nullptr);

/// The time left. It completes in place of sending zero or less.
Times Countdown(float initialTime, float tick = DEFAULT_TICK, Engine::Scheduler* scheduler = nullptr);
Times Countdown(const Pause& pause, float initialTime, float tick = DEFAULT_TICK,
                Engine::Scheduler* scheduler = nullptr);

/// The tick itself, and the running total, until `duration` seconds after the subscription. Paused time counts.
Times TimerInterval(float duration, float tick = DEFAULT_TICK, Engine::Scheduler* scheduler = nullptr);
Times TimerInterval(const Pause& pause, float duration, float tick = DEFAULT_TICK,
                    Engine::Scheduler* scheduler = nullptr);
Times TimerCountedInterval(float duration, float tick = DEFAULT_TICK, Engine::Scheduler* scheduler = nullptr);
Times TimerCountedInterval(const Pause& pause, float duration, float tick = DEFAULT_TICK,
                           Engine::Scheduler* scheduler = nullptr);

} // namespace Tavrin::Reactive::TimeObservable

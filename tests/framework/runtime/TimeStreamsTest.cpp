/*
 * Checks frame timers, streams of timed ticks, logging wrappers around coroutines and a delay that
 * can be skipped. Time is driven by hand throughout: by step sizes, a private scheduler, game
 * frames or a frozen wall clock. Most results are gathered into a string, so that both the values
 * and the moment they arrive are compared.
 */
#include <gtest/gtest.h>

#include "framework/runtime/reactive/TimeObservable.h"
#include "framework/runtime/tasks/AsyncTaskExtension.h"
#include "framework/runtime/tasks/RxUtil.h"
#include "framework/runtime/tasks/Timers.h"
#include "platform/base/WallClock.h"
#include "platform/base/text/Format.h"
#include "platform/scene/Routines.h"
#include "platform/scene/Time.h"
#include "platform/scene/streams/Subject.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace Tavrin;
using namespace Tavrin::Reactive::TimeObservable;

namespace {

/// One "x" for each update that fires, and one "." for each that does not.
std::string Firings(TimerBase& timer, float step) {
    std::string marks;
    for (int i = 0; i < 5; ++i) marks += timer.Update(step) ? 'x' : '.';
    return marks;
}

// Stands in for two seconds of work by moving the wall clock, after a frame in which the caller
// can see it still pending.
Async<int> SevenAfterTwoSeconds(bool fails) {
    co_await NextFrame();
    WallClock::Advance(std::chrono::seconds(2));
    if (fails) throw std::runtime_error("broken");
    co_return 7;
}

// The result is written after the await succeeds, so a task that throws leaves the old value in
// place.
Routine Keep(Async<int> task, int* result) {
    *result = co_await task;
}

} // namespace

// A timer fires once its delay has been passed, not when it is just reached: with steps of 0.5 and
// a delay of 1, the second update stays silent and the third fires.
TEST(FrameTimers, FireAfterTheirDelayEachInItsOwnWayAndStartOverOnReset) {
    OnceTimer once(1);
    ForeverTimer forever(1);
    DurationTimer duration(1, 1);
    RepeatTimer repeat(0, 1);
    const std::tuple<TimerBase*, float, const char*> cases[] = {
        {&once, 0.5f, "..x.."}, {&forever, 0.5f, "..xxx"}, {&duration, 0.6f, ".x..."}, {&repeat, 0.6f, ".x.x."}};
    for (auto [timer, step, expected] : cases) {
        EXPECT_EQ(Firings(*timer, step), expected);
        EXPECT_EQ(timer->remain(), 0);
        timer->Reset();
        // Updates during a pause neither fire nor count, so after resuming the full pattern
        // appears from its beginning.
        timer->Pause();
        EXPECT_EQ(Firings(*timer, step), ".....");
        timer->Resume();
        EXPECT_EQ(Firings(*timer, step), expected);
    }
}

// A pause stretches a countdown: 3 seconds with two paused ticks end at the fifth second. The
// timer streams lose the paused ticks but keep to the clock, so a limit of 3 still ends at the
// third second. Counted streams go on from the last number they sent.
TEST(TimeObservable, SendsItsTicksExceptWhilePaused) {
    Scheduler clock;
    const Subject<bool> pause;
    const Pause flags = pause.stream();
    // Each second's values, then "|". The second and third ticks are paused.
    const std::pair<Times, const char*> cases[] = {
        {Countdown(3, 1, &clock), "2|1|end|||"},
        {Countdown(2.5f, 1, &clock), "1.5|0.5|end|||"},
        {Countdown(2.1f, 0.7f, &clock), "1.4|0.7|end|||"},
        {Countdown(flags, 3, 1, &clock), "2|||1|end|"},
        {PausableInterval(flags, 1, &clock), "1|||1|1|"},
        {CountedInterval(2, &clock), "|2||4||"},
        {CountedInterval(flags, 1, &clock), "1|||2|3|"},
        {TimerInterval(3, 1, &clock), "1|1|1end|||"},
        {TimerInterval(flags, 3, 1, &clock), "1||end|||"},
        {TimerCountedInterval(2.5f, 1, &clock), "1|2|end|||"},
        {TimerCountedInterval(flags, 4, 1, &clock), "1|||2end||"},
    };
    for (const auto& [stream, expected] : cases) {
        // The second subscriber must hear the same as the first, which shows that each
        // subscription starts its own run.
        for (int subscriber = 0; subscriber < 2; ++subscriber) {
            std::string heard;
            const Subscription run = stream.Subscribe(
                [&](TimeSpan time) { heard += ToInvariantText(time.totalSeconds()); }, [&] { heard += "end"; });
            for (int second = 1; second <= 5; ++second) {
                // The flag is set before the clock moves, so the tick of that second already sees
                // it.
                pause.OnNext(second == 2 || second == 3);
                clock.Advance(TimeSpan::FromSeconds(1));
                heard += "|";
            }
            run.Dispose();
            // Nothing more may be heard after disposal. The clock also moves on, so the next run
            // starts from a later time.
            clock.Advance(TimeSpan::FromSeconds(2));
            EXPECT_EQ(heard, expected);
        }
    }
    EXPECT_THROW(CountedInterval(0, &clock).Subscribe(nullptr), std::invalid_argument);
}

TEST(TimeObservable, RunsOnGameTimeUntilItsListenerIsGone) {
    auto owner = std::make_unique<Object>();
    int ticks = 0;
    const Subscription run = CountedInterval(0.1f).Subscribe({owner.get(), [&](TimeSpan) { ++ticks; }});
    // Four frames of 0.25 seconds hold ten ticks of 0.1, so one frame can send several.
    Frames::Run(4, 0.25);
    EXPECT_EQ(ticks, 10);
    Time::SetScale(0);
    Frames::Run(4, 0.25);
    EXPECT_EQ(ticks, 10);

    Time::SetScale(1);
    owner.reset();
    Frames::Run(1, 0.25);
    EXPECT_EQ(ticks, 10);
    EXPECT_FALSE(run.active());
}

TEST(AsyncTaskExtension, AnnouncesTheStartAndOnlyASuccessfulEnd) {
    using namespace AsyncTaskExtension;
    // A frozen clock moves just when a test advances it, which makes the measured time exactly 2.
    WallClock::Freeze(WallClock::Now());
    std::string heard;
    OnStartLog.Add([&](const std::string& message) { heard += "<" + message; });
    OnFinishLog.Add([&](const std::string& message) { heard += message + ">"; });
    OnStartTimeLog.Add([&](const std::string& message) { heard += "[" + message; });
    OnFinishTimeLog.Add([&](const std::string&, TimeSpan elapsed) { heard += ToText(elapsed.totalSeconds()) + "]"; });

    const LogCapture errors;
    int result = 0;
    Routines::Start(WithLog(Routine(), "a"));
    Routines::Start(Keep(WithTimeLog(SevenAfterTwoSeconds(false), "b"), &result));
    Routines::Start(Keep(WithLog(SevenAfterTwoSeconds(true), "c"), &result));
    // The empty routine starts and finishes at once, while b and c are still waiting for their
    // frame.
    EXPECT_EQ(heard, "<aa>[b<c");
    Frames::Run();
    // After the frame b reports its 2 seconds. c threw, so it has no closing text, and its error
    // goes to the log instead.
    EXPECT_EQ(heard, "<aa>[b<c2]");
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(errors.Contains("broken"));
}

TEST(DelaySkippable, EndsWithTheDelayOrTheConditionWhicheverIsFirst) {
    // Counts frames of 0.1 seconds until the wait ends. The condition is polled once a frame, and
    // even one that holds from the first poll takes a frame.
    const auto framesUntilDone = [](int skipFromPoll) {
        const auto wait = Routines::Start(
            RxUtil::DelaySkippable(1000, [skipFromPoll, polls = 0]() mutable { return ++polls >= skipFromPoll; }));
        int frames = 0;
        for (; wait.running(); ++frames) Frames::Run(1, 0.1);
        return frames;
    };
    EXPECT_EQ(framesUntilDone(0), 1);
    EXPECT_EQ(framesUntilDone(3), 3);
    EXPECT_EQ(framesUntilDone(50), 10);
    // With game time stopped the delay of 1000 milliseconds cannot run out, so the condition ends
    // the wait at its 50th poll.
    Time::SetScale(0);
    EXPECT_EQ(framesUntilDone(50), 50);
}

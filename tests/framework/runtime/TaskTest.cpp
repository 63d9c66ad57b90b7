/*
 * Checks tasks, which run coroutines frame by frame, and the waits and delayed calls built on
 * them. The tests start a task, advance time by hand through Frames, and then look at what ran and
 * whether the task is still running. Starting, stopping, pausing and losing the owner are covered,
 * as are scaled and real time.
 */
#include <gtest/gtest.h>

#include "framework/runtime/tasks/RoutineUtil.h"
#include "framework/runtime/tasks/TaskUtil.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Templates.h"
#include "platform/motion/ClipStateMachine.h"
#include "platform/motion/MotionTypes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/Frames.h"
#include "tests/support/TempFolder.h"

using namespace Engine;
using namespace Tavrin;

namespace {

// Works on the caller's own handle through a pointer, so it notices when the test puts another
// object there. The handle and the counter must outlive the routine.
Routine WaitForSuccessor(Ref<SceneObject>* handle, int* passed) {
    co_await RoutineUtil::WaitForNull(*handle);
    ++*passed;
    co_await RoutineUtil::WaitForNotNull(*handle);
    ++*passed;
}

// Counts before it waits, so the first step happens as soon as the routine is started.
Routine CountFrames(int* steps, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*steps;
        co_await NextFrame();
    }
}

Routine ReportProgress(std::vector<float>* seen) {
    RoutineUtil::ExecuteForSeconds progress(1, [seen](float ratio) { seen->push_back(ratio); });
    co_await progress;
}

} // namespace

TEST(DelayCall, RunsOnceOnTheClockItWasGiven) {
    std::string ran;
    // Even a delay of zero does not run inside the call; it waits for a frame.
    TaskUtil::DelayCall(0, [&] { ran += "0"; });
    EXPECT_EQ(ran, "");
    const Task scaled = TaskUtil::DelayCall(1, [&] { ran += "s"; });
    TaskUtil::DelayCall(
        1, [&] { ran += "r"; }, true);
    // Stopping game time holds back the first call, while the one given true runs on real time.
    // The scaled call fires after the scale is restored.
    Time::SetScale(0);
    Frames::RunFor(2);
    EXPECT_EQ(ran, "0r");
    Time::SetScale(1);
    Frames::RunFor(2);
    EXPECT_EQ(ran, "0rs");
    EXPECT_FALSE(scaled.Running());
}

TEST(Task, FinishesOnceForEachStartAndOnlyWhenStarted) {
    std::string heard;
    const auto listen = [&heard](const Task& task, const std::string& name) {
        task.Finished().Add([&heard, name](bool manual) { heard += name + (manual ? "! " : " "); });
    };
    // A task told not to start stays idle: it does not bring the task manager into being, and
    // stopping it announces nothing.
    const Task idle(Routine(), false);
    EXPECT_FALSE(TaskManager::IsExistInstance());
    listen(idle, "idle");
    idle.Stop();
    EXPECT_FALSE(idle.Running());
    EXPECT_FALSE(Task(Routine()).Running());

    int ran = 0;
    const Task once = TaskUtil::DelayCall(0.1f, [&] { ++ran; });
    listen(once, "once");
    int steps = 0;
    const Task twice(CountFrames(&steps, 6));
    listen(twice, "twice");
    // The constructor has already started the routine, so this second start takes another step at
    // once. Both starts advance the same count, 2 to 4 to 6, and each announces its own end.
    twice.Start();
    EXPECT_EQ(steps, 2);
    Frames::Run(3);
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(heard, "twice twice ");

    Frames::RunFor(0.2);
    // The task is already over, so stopping it now must not announce a second, manual end.
    once.Stop();
    Frames::Run(2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(heard, "twice twice once ");
}

TEST(DelayCall, OutlivesTheSceneThatMadeIt) {
    TempFolder folder;
    folder.Write("scenes/Next.json", R"({"children": [{"name": "new"}]})");
    Assets::AddRoot(folder.path());
    bool ran = false;
    // Looking for "new" shows that the call ran after the next scene had replaced the one it was
    // made in.
    TaskUtil::DelayCall(0.5f, [&] { ran = Scene::Find("new") != nullptr; });
    Scene::Load("Next");
    Frames::RunFor(1);
    EXPECT_TRUE(ran);
}

TEST(Task, StopCancelsAtOnceAndFinishesWhenTheWaitRunsOut) {
    // Starts empty, to tell an end that has not been announced from one announced with false.
    std::optional<bool> manual;
    const Task task = TaskUtil::DelayCall(1, [] { FAIL(); });
    task.Finished().Add([&](bool stopped) { manual = stopped; });
    task.Stop();
    EXPECT_FALSE(task.Running());
    // Stopping does not cut the wait short: at 0.5 seconds nothing is announced, and at 1.1, past
    // the original delay of 1, the end arrives marked as manual. The delayed action itself never
    // runs.
    Frames::RunFor(0.5);
    EXPECT_EQ(manual, std::nullopt);
    Frames::RunFor(0.6);
    EXPECT_EQ(manual, true);
}

TEST(Task, APauseHoldsTheNextStep) {
    bool ran = false;
    const Task task = TaskUtil::DelayCall(0.1f, [&] { ran = true; });
    task.Pause();
    // The delay of 0.1 seconds passes many times over during the pause, and the action still
    // waits. After the pause one frame is enough.
    Frames::RunFor(1);
    EXPECT_FALSE(ran);
    task.Unpause();
    Frames::Run();
    EXPECT_TRUE(ran);
}

TEST(Task, PollsAConditionOnceAFrameAndNeverAfterItsOwnerIsGone) {
    auto owner = std::make_unique<Object>();
    int polls = 0;
    // The wait goes on for as long as the condition holds. It polls once on starting and once in
    // each of two frames, which makes 3, and then no more once the owner is gone.
    const Wait wait = RoutineUtil::WaitForFunc([](int count) { return count < 100; }, [&] { return ++polls; });
    const Task task(owner.get(), Routines::From(wait));
    Frames::Run(2);
    owner.reset();
    Frames::Run(2);
    EXPECT_EQ(polls, 3);
    EXPECT_FALSE(task.Running());
}

TEST(RoutineUtil, WaitsForAnObjectToGoAndForAnotherToCome) {
    Ref<SceneObject> handle = SceneObject::Create("first");
    int passed = 0;
    const Task task(WaitForSuccessor(&handle, &passed));
    Frames::Run(2);
    EXPECT_EQ(passed, 0);
    handle->DestroyNow();
    Frames::Run(2);
    EXPECT_EQ(passed, 1);
    handle = SceneObject::Create("second");
    Frames::Run();
    EXPECT_EQ(passed, 2);
}

TEST(RoutineUtil, WaitsForAnAnimationStateToPlayThroughOrBeLeft) {
    RegisterMotionTypes();
    const Ref<SceneObject> object = SceneObject::Instantiate(Templates::Parse(R"({"ClipStateMachine": {"clips": [
        {"name": "a", "x": [[0, 0], [1, 8]]}, {"name": "b", "y": [[0, 0], [1, 4]]}]}})"));
    auto& machine = *object->GetComponent<ClipStateMachine>();
    const auto secondsUntilReleased = [&] {
        const Task wait(Routines::From(RoutineUtil::WaitForAnimator(machine, 0)));
        int frames = 0;
        // The limit of 100 frames keeps a wait that never ends from hanging the test. Steps of 0.1
        // seconds make ten frames one second.
        for (; wait.Running() && frames < 100; ++frames) Frames::Run(1, 0.1);
        return frames / 10.0;
    };
    EXPECT_NEAR(secondsUntilReleased(), 1, 0.15);

    machine.Play("b");
    // Leaving "b" after 0.35 seconds must release the wait early. With steps of 0.1 that falls on
    // the fourth frame, hence 0.4.
    TaskUtil::DelayCall(0.35f, [&] { machine.Play("a"); });
    EXPECT_NEAR(secondsUntilReleased(), 0.4, 0.15);
}

TEST(ExecuteForSeconds, ReportsFromZeroToOne) {
    std::vector<float> seen;
    Frames::Run(1, 0.25);
    const Task task(ReportProgress(&seen));
    Frames::Run(4, 0.25);
    // The first 0 is reported on starting, and each of the four frames adds a quarter.
    EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_FALSE(task.Running());
}

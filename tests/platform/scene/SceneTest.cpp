/*
 * Drives scene objects, components and routines through stepped frames and checks the order in
 * which things happen. Recorder appends a word to the shared string `steps` at its lifecycle calls
 * and after the waits of its routine, so one comparison covers both order and count. The expected
 * strings presume that `steps` was empty when the test began. The timing tests use Store and Twice
 * instead, nested coroutines whose delays and results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/assets/Types.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

namespace {

std::string steps;

struct Recorder : Component {
    /// The step in which the recorder destroys its own object.
    static inline std::string fatalStep;

    // The word goes in before the object is destroyed, because DestroyNow makes OnDisable and
    // OnDestroy add their own words from within this call.
    void Note(const std::string& step) {
        steps += step + " ";
        if (step == fatalStep) object().DestroyNow();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // One word follows each wait: "routine" falls between the frame and late steps, "end" after
    // the late step of the same frame.
    Routine Tick() {
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end");
    }
};

TEST(Component, TakesItsStepsInOrderOnceItsObjectIsActive) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    Recorder& recorder = SceneObject::Create("child", &parent).AddComponent<Recorder>();
    Frames::Run();
    // Under an inactive parent not even OnCreate has run.
    EXPECT_EQ(steps, "");

    parent.SetActive(true);
    recorder.StartRoutine(recorder.Tick());
    Frames::Run();
    // Destroy lets the running frame finish: "frame late" comes once more before "disable
    // destroy", and the second of the two frames adds nothing.
    parent.Destroy();
    Frames::Run(2);
    EXPECT_EQ(steps, "create enable first frame routine late end frame late disable destroy ");
}

TEST(Component, MayDestroyItsOwnObjectInAnyStep) {
    LogCapture log;
    for (const char* step : {"create", "enable", "first", "frame", "routine", "late", "end", "disable", "destroy"}) {
        steps.clear();
        Recorder::fatalStep = step;
        const Ref<SceneObject> parent = SceneObject::Create("parent");
        const Ref<Recorder> recorder = SceneObject::Create("child", parent.get()).AddComponent<Recorder>();
        // A recorder that dies in "create" or "enable" may be gone by now, which is why it is held
        // in a Ref and tested before use.
        if (recorder) recorder->StartRoutine(recorder->Tick());
        Frames::Run(2);
        // Steps such as "disable" and "destroy" need this call to be reached at all; for the
        // others the child is already dead.
        parent->DestroyNow();
        Frames::Run();
        EXPECT_FALSE(recorder) << step;
        // "destroy " has 8 characters, so its first occurrence must also be the end of the string:
        // it comes exactly once, and no step follows it.
        EXPECT_EQ(steps.find("destroy"), steps.size() - 8) << steps;
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST(Component, MadeByARoutineStartsInThatFrame) {
    // The routine resumes after the frame step has gone by, so the new component gets its first
    // and late steps in that frame but no "frame".
    Routines::CallAfter(NextFrame(), [] { SceneObject::Create("late").AddComponent<Recorder>(); });
    Frames::Run();
    EXPECT_EQ(steps, "create enable first late ");
}

TEST(SceneObject, KeepsItsWorldPlacementUnderANewParent) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale(Vec3(2));
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({10, 4, 0});
    child.SetParent(&parent);
    // The world offset (0, 4, 0), turned back by 90 degrees and halved by the parent's scale,
    // gives (2, 0, 0).
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_EQ(child.localScale(), Vec3(0.5f));

    parent.SetLocalPosition({0, 0, 0});
    EXPECT_LT(glm::distance(child.position(), Vec3(0, 4, 0)), 1e-5f);
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST(Scene, LoadsBetweenFramesAndKeepsWhatAskedToStay) {
    TempFolder folder;
    folder.Write("scenes/Next.json", R"({"children": [{"name": "new", "Recorder": {}}]})");
    Assets::AddRoot(folder.path());
    // The scene file names the component by its type, so the type has to be registered before the
    // load.
    Types::Register<Recorder>();
    const Ref<SceneObject> old = SceneObject::Create("old"), kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    Recorder& leaving = old->AddComponent<Recorder>();

    LogCapture log;
    // A scene that cannot be found leaves the old object running, so its first frame still appears
    // in `steps`.
    Scene::Load("Missing");
    Frames::Run();
    EXPECT_TRUE(log.Contains("scenes/Missing.json"));

    // The load takes the old object while its routine still waits, and that routine never resumes.
    leaving.StartRoutine(leaving.Tick());
    Scene::Load("Next");
    EXPECT_TRUE(old);
    Frames::Run(2);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::Find("new")->parent(), nullptr);
    // After the first "late" comes "disable" without another "frame": the swap happens before the
    // components of the next frame step.
    EXPECT_EQ(steps, "create enable first frame late disable destroy create enable first frame late frame late ");
}

TEST(Scene, LeavesABackPressMadeBeforeItShowedToTheSceneItReplaced) {
    TempFolder folder;
    folder.Write("scenes/Empty.json", R"({"children": []})");
    Assets::AddRoot(folder.path());

    Input::Post({.type = InputEvent::Type::Back});
    Scene::Load("Empty");
    Frames::Run();
    EXPECT_FALSE(Input::backPressed());

    Input::Post({.type = InputEvent::Type::Back});
    Frames::Run();
    EXPECT_TRUE(Input::backPressed());
}

// The exception is thrown after the wait, so it has to travel up through a suspended caller.
Async<int> Twice(int value) {
    co_await Seconds(0.5f);
    if (value < 0) throw std::runtime_error("negative");
    co_return value * 2;
}

// The inner call finishes before the outer one starts: 3 becomes 6, then 12, after two waits of
// half a second. If either throws, `*result` is not written. The pointer must outlive the routine.
Routine Store(int value, int* result) {
    *result = co_await Twice(co_await Twice(value));
}

TEST(Routines, PassResultsAndExceptionsUpAndFollowTheTimeScale) {
    LogCapture log;
    int result = 0, never = 0;
    bool realTimePassed = false;
    Routines::Start(Store(3, &result));
    const RoutineHandle failing = Routines::Start(Store(-1, &never));
    Routines::CallAfter(RealSeconds(1), [&] { realTimePassed = true; });
    Time::SetScale(0);
    // With the scale at 0 these two seconds count for RealSeconds but not for Seconds.
    Frames::RunFor(2);
    EXPECT_TRUE(realTimePassed);

    Time::SetScale(1);
    // Two waits of 0.5 s make 60 frames, so the result is still missing after 59.
    Frames::Run(59);
    EXPECT_EQ(result, 0);
    Frames::Run();
    EXPECT_EQ(result, 12);
    EXPECT_FALSE(failing.running());
    EXPECT_TRUE(log.Contains("negative"));
}

TEST(Routines, EndWithTheirHostOrWhenStopped) {
    int result = 0;
    Component& host = SceneObject::Create("host").AddComponent<Component>();
    host.StartRoutine(Store(1, &result));
    // Switching the host off ends its routine for good; switching it on again does not resume it.
    host.object().SetActive(false);
    host.object().SetActive(true);
    Routines::Start(Store(2, &result)).Stop();
    Routines::CallAfter(Seconds(0), [&] { result += 100; });
    EXPECT_EQ(result, 0);
    Frames::RunFor(2);
    // A surviving routine would have replaced the 100 with 4 or 8 after one second.
    EXPECT_EQ(result, 100);
}

// The winner is the index of the argument that finished first: 0 for Store, 1 for the timer.
Routine RaceAgainst(float seconds, int* result, int* winner) {
    *winner = co_await Routines::WhenAny(Store(1, result), Routines::From(Seconds(seconds)));
}

TEST(Routines, WhenAnyStopsTheLoser) {
    int result = 0, winner = -1;
    Routines::Start(RaceAgainst(0.2f, &result, &winner));
    // Store needs one second, so running for two would show a loser that was still alive.
    Frames::RunFor(2);
    EXPECT_EQ(winner, 1);
    EXPECT_EQ(result, 0);
}

} // namespace

/*
 * Checks when clips, sequences and tweens end, what pose they leave and whether they call back.
 * The fixture builds an object from JSON with two shared clips, and noteEnd records the time of
 * each callback in ends. Time passes only when a test runs frames, mostly in fixed ticks, so
 * expected times and positions follow from clip lengths, speeds and delays. Listeners wrap a clip
 * player or a state machine and add callbacks, end actions and actions that buttons can call.
 */
#include <gtest/gtest.h>

#include "framework/ui/animation/AnimationEndListenerExtension.h"
#include "framework/ui/animation/AnimationSequence.h"
#include "framework/ui/animation/AnimationTypes.h"
#include "framework/ui/animation/AnimationUtil.h"
#include "framework/ui/animation/AnimatorEndListener.h"
#include "framework/ui/animation/AnimatorExtension.h"
#include "framework/ui/animation/TweenExtension.h"
#include "framework/ui/animation/TweenUtil.h"
#include "platform/assets/Templates.h"
#include "platform/motion/MotionTypes.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetTypes.h"
#include "platform/widgets/controls/Button.h"
#include "tests/support/Frames.h"

using namespace Engine;
using namespace Tavrin;

namespace {

// Each test gets a fresh fixture, but Make can be called more than once in a test, and object then
// refers to the newest one.
class ClipAnimation : public testing::Test {
protected:
    // An eighth of a second has an exact binary form, so adding up ticks brings no rounding and
    // times can be compared exactly.
    static constexpr double TICK = 0.125;
    // Clip a moves x from 0 to 8 in one second; b moves y from 0 to 4 in half a second. On
    // separate axes, a position tells how far each has played.
    static constexpr const char* CLIPS =
        R"("clips": [{"name": "a", "x": [[0, 0], [1, 8]]}, {"name": "b", "y": [[0, 0], [0.5, 4]]}])";

    template <class T>
    T& Make(const std::string& components) {
        RegisterMotionTypes();
        RegisterWidgetTypes();
        RegisterAnimationTypes();
        object = SceneObject::Instantiate(Templates::Parse("{" + components + "}"));
        return *object->GetComponent<T>();
    }
    // The object starts inactive, so playing has to activate it first.
    AnimationEndListener& MakeListener(const std::string& onEndAction = "None") {
        return Make<AnimationEndListener>(std::string(R"("active": false, "ClipPlayer": {)") + CLIPS +
                                          R"(}, "AnimationEndListener": {"anim": ".", "onEndAction": ")" + onEndAction +
                                          "\"}");
    }
    static void Run(double seconds) { Frames::RunFor(seconds, TICK); }

    // Becomes empty when the object is destroyed, which the Destroy case relies on.
    Ref<SceneObject> object;
    std::vector<double> ends;
    // Notes the time on the clock, not the time since the clip began.
    const Action noteEnd = [this] { ends.push_back(Time::now()); };
};

} // namespace

TEST_F(ClipAnimation, AListenerCallsBackOnceAndThenActsOnItsObject) {
    MakeListener("Deactivate").Play(noteEnd, 2);
    EXPECT_TRUE(object->activeSelf());
    Run(2);
    // The one-second clip at double speed ends after 0.5 seconds and calls back once, although
    // twice as many frames follow.
    EXPECT_EQ(ends, std::vector{0.5});
    EXPECT_FALSE(object->activeSelf());

    // Resuming at 0.75 leaves a quarter second of clip a to play before the object destroys
    // itself.
    MakeListener("Destroy").Resume(0.75f);
    Run(0.25);
    EXPECT_FALSE(object);
}

TEST_F(ClipAnimation, ButtonsPlayAndFinishAListener) {
    Make<ClipPlayer>(std::string(R"("ClipPlayer": {)") + CLIPS + R"(}, "children": [{"name": "listener",
        "AnimationEndListener": {"anim": "..", "onEndAction": "Deactivate"}, "children": [
            {"name": "btnPlay", "Button": {"onClick": "Play:b"}}, {"name": "btnFinish", "Button": {"onClick": "Stop:true"}}]}])");
    SceneObject& listener = *object->FindChild("listener");
    const auto tap = [&](const std::string& name) {
        listener.FindChild(name)->GetComponent<Button>()->onClick.Invoke();
    };
    tap("btnPlay");
    Run(1);
    EXPECT_EQ(object->position(), Vec3(0, 4, 0));
    EXPECT_FALSE(listener.activeSelf());

    // The listener was deactivated by the first round, so playing must activate it again.
    tap("btnPlay");
    Run(0.25);
    tap("btnFinish");
    Run(1);
    // Clip b had reached y = 2 after a quarter second and stays there, while the forced end puts x
    // at 8, the end of clip a.
    EXPECT_EQ(object->position(), Vec3(8, 2, 0));
    // Being stopped is not an end of its own accord, so the Deactivate action does not run.
    EXPECT_TRUE(listener.activeSelf());
}

TEST_F(ClipAnimation, ASequenceOfClipsEndsAfterItsLast) {
    AnimationEndListener& listener = MakeListener();
    // An empty sequence is over immediately and calls back at time 0.
    listener.PlaySequence({}, noteEnd);
    // The leading 1 is a delay in seconds: 1 + 0.5 + 1 + 0.5 gives an end at 3.
    listener.PlaySequence(1, {"b", "a", "b"}, noteEnd);
    Run(5);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0], 0);
    EXPECT_NEAR(ends[1], 3, TICK);
}

TEST_F(ClipAnimation, StoppingCancelsEverythingWithoutCallingBack) {
    AnimationEndListener& listener = MakeListener();
    // Stopped while still in its delay, so b must never start; y remains 0 in the checks below.
    listener.Play(0.5f, "b", noteEnd);
    listener.Stop();
    Run(2);
    // After a quarter second x is 2. A plain stop leaves it there, a forced one moves it to the
    // end at 8, and neither calls back.
    for (auto [forceEnd, x] : {std::pair(false, 2.f), {true, 8}}) {
        listener.Play(noteEnd);
        Run(0.25);
        EXPECT_EQ(AnimationEndListenerExtension::GetProgress(listener), 0.25f);
        listener.Stop(forceEnd);
        Run(2);
        EXPECT_EQ(object->position(), Vec3(x, 0, 0));
    }
    EXPECT_TRUE(ends.empty());
}

TEST_F(ClipAnimation, ARandomPingPongGoesThereAndBackBeforeEachPause) {
    Make<ClipPlayer>(
        R"("ClipPlayer": {"clips": [{"name": "rest"}, {"name": "swing", "wrap": "PingPong", "x": [[0, 0], [1, 8]]}]},
                        "AnimationRandomPlay": {"anim": ".", "clip": "swing", "delayRangeMin": 1, "delayRangeMax": 1})");
    // Sampled each half second: two seconds there and back, then a pause of exactly one second
    // because both ends of the range are 1. The tolerance of 1 is what x covers in one tick at 8
    // units per second.
    for (float x : {4, 8, 4, 0, 0, 0, 4, 8, 4}) {
        Run(0.5);
        EXPECT_NEAR(object->position().x, x, 1) << Time::now();
    }
}

TEST_F(ClipAnimation, ASequenceOfPlayersEndsWithTheLongestAndMayRestartFromThere) {
    auto& sequence = Make<AnimationSequence>(R"(
        "AnimationSequence": {"autoPlay": false, "items": [{"anim": "first"}, {"anim": "late", "delay": 1}]},
        "children": [{"name": "first", "ClipPlayer": {"clips": [{"length": 1}]}},
                     {"name": "late", "active": false, "ClipPlayer": {"clips": [{"length": 0.5}]}}])");
    // The late item ends at 1 + 0.5 = 1.5 and so decides the length of the sequence. Starting
    // again from inside the callback puts the second end at 3, with a tick of tolerance for each
    // round.
    sequence.Play([&] { sequence.Play(noteEnd); });
    Run(0.75);
    // An item with a delay is not activated until that delay is over.
    EXPECT_FALSE(object->child(1).activeSelf());
    Run(4);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0], 3, 2 * TICK);
}

TEST_F(ClipAnimation, AStateListenerHoldsTheEndPoseAndMayChainStates) {
    auto& listener = Make<AnimatorEndListener>(std::string(R"("ClipStateMachine": {)") + CLIPS +
                                               R"(}, "AnimatorEndListener": {"anim": "."})");
    // Starts the next state from the callback of the last; the listener must already be free to
    // play again at that moment.
    listener.Play("b", [&] { listener.Play("a", noteEnd); });
    Run(3);
    EXPECT_EQ(ends.size(), 1u);
    // Both end poses are held, x from a and y from b, although the state machine is switched off
    // afterwards.
    EXPECT_EQ(object->position(), Vec3(8, 4, 0));
    EXPECT_FALSE(listener.anim->enabled());
}

TEST_F(ClipAnimation, CallbackListsPlayASequenceAndDriveAStateListener) {
    // An action receives one string, so the clip names are separated by commas.
    MakeListener().RunAction("PlaySequence", "b,a");
    Run(2);
    EXPECT_EQ(object->position(), Vec3(8, 4, 0));

    auto& states = Make<AnimatorEndListener>(std::string(R"("ClipStateMachine": {)") + CLIPS +
                                             R"(}, "AnimatorEndListener": {"anim": "."})");
    states.RunAction("Play", "a");
    Run(0.25);
    states.RunAction("Stop");
    EXPECT_FALSE(states.isPlaying() || states.anim->enabled());
    states.RunAction("Play", "b");
    // The speed applies to the state already playing: b takes 0.25 seconds, or two ticks, and the
    // third tick lets the end be noticed.
    states.RunAction("SetSpeed", "2");
    Run(3 * TICK);
    EXPECT_EQ(object->position().y, 4);
    EXPECT_FALSE(states.isPlaying());
}

TEST_F(ClipAnimation, QueriesLookAtTheStateThatATransitionLeadsTo) {
    auto* machine = &Make<ClipStateMachine>(std::string(R"("ClipStateMachine": {)") + CLIPS + R"(,
        "parameters": {"jump": false},
        "layers": [{"states": [{"name": "a", "transitions": [{"to": "b", "when": "jump", "seconds": 0.25}]}, {"name": "b"}]},
                   {"name": "Face", "states": [{"name": "idle", "clip": "a"}]}]})");
    Run(0.25);
    EXPECT_TRUE(AnimatorExtension::IsPlaying(machine, "a"));
    EXPECT_TRUE(AnimatorExtension::IsPlaying(machine, "idle", 1));
    // Sets off the transition from a to b, which takes 0.25 seconds, or two ticks.
    machine->parameters["jump"] = true;
    Run(TICK);
    // Halfway through, the machine still reports a as current, but the queries already answer for
    // b, and GetTime counts the seconds spent in b.
    EXPECT_TRUE(machine->CurrentState().IsName("Base Layer.a"));
    EXPECT_TRUE(AnimatorExtension::IsPlaying(machine, "b"));
    EXPECT_EQ(AnimatorExtension::GetTime(machine), TICK);
    Run(0.5);
    // By now both the transition and clip b are over, so nothing counts as playing; a null machine
    // is answered with false.
    EXPECT_FALSE(machine->IsInTransition() || AnimatorExtension::IsPlaying(machine));
    EXPECT_FALSE(AnimatorExtension::IsPlaying(nullptr));
}

TEST_F(ClipAnimation, PlayingByAnEmptyNameLeavesThePlayerAsItIs) {
    auto& player = Make<ClipPlayer>(std::string(R"("ClipPlayer": {)") + CLIPS + "}");
    AnimationUtil::Play(player, "");
    Run(0.25);
    EXPECT_FALSE(player.isPlaying());
    AnimationUtil::Play(player, "b");
    Run(0.25);
    // An empty name neither restarts nor stops b, which is halfway at y = 2. An unknown name
    // throws instead.
    AnimationUtil::Play(player, "");
    EXPECT_TRUE(player.IsPlaying("b"));
    EXPECT_EQ(object->position(), Vec3(0, 2, 0));
    EXPECT_THROW(AnimationUtil::Play(player, "c"), std::invalid_argument);
}

TEST(TweenExtension, SwingsFromTheStartPoseAndEndsWithItsWidget) {
    SceneObject& moon = SceneObject::Create("moon");
    moon.SetPosition({3, 0, 0});
    Widget& widget = moon.AddComponent<Widget>();
    TweenExtension::RotateAroundTo(moon, {1, 0, 0}, {0, 0, 1}, 180, 1);
    const Tween fade = TweenExtension::FadeTo(widget, 0, 1);
    Frames::RunFor(0.5);
    // The moon circles (1, 0, 0) at a distance of 2; half of 180 degrees takes it to (1, 2, 0),
    // and its own rotation turns along by 90.
    EXPECT_LT(glm::distance(moon.position(), Vec3(1, 2, 0)), 1e-4);
    EXPECT_NEAR(moon.eulerAngles().z, 90, 0.01f);
    // The fade is not linear: an alpha of 0.25 at half time fits easing out from 1, as (1 - 0.5)
    // squared.
    EXPECT_NEAR(widget.alpha, 0.25f, 1e-4);
    moon.DestroyNow();
    // Destroying the widget's object must end its tween, which would otherwise go on working on a
    // widget that is gone.
    EXPECT_FALSE(fade.running());
}

TEST(TweenUtil, StopsTimeAndStillCallsBack) {
    bool called = false;
    TweenUtil::TimeScaleTo(0, 0.5f);
    // The call is due long after the time scale has reached 0, so its delay must count unscaled
    // time.
    TweenUtil::DelayCall(2, [&] { called = true; });
    Frames::RunFor(2.1);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_TRUE(called);
}

TEST(TweenUtil, ConvertsEasesAndMakesTheRestLinear) {
    // Codes 2 to 31 map to index code - 1, and the second loop goes the other way. Anything
    // outside becomes linear, which is code 1 and index 0.
    for (auto [code, index] : {std::pair(2, 1), {31, 30}, {1, 0}, {0, 0}, {32, 0}})
        EXPECT_EQ(TweenUtil::ConvertEaseType(Ease(code)), index);
    for (auto [index, code] : {std::pair(1, 2), {30, 31}, {0, 1}, {31, 1}, {-1, 1}})
        EXPECT_EQ(TweenUtil::ConvertEaseType(index), Ease(code));
}

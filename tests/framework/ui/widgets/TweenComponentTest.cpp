/*
 * Builds small scenes from JSON, starts a tween through `Begin`, `SetValue` or a named action, and
 * reads what it leaves on the label, bar or position. Some checks read the tween right after its
 * start or sample it at a chosen progress; others run frames past its end. The fixture registers
 * the component types first, since `Build` makes them from their JSON names.
 */
#include <gtest/gtest.h>

#include "framework/ui/widgets/UIWidgetTypes.h"
#include "framework/ui/widgets/tweens/TweenLabelCounter.h"
#include "framework/ui/widgets/tweens/TweenPositionProp.h"
#include "framework/ui/widgets/tweens/TweenProgressBar.h"
#include "framework/ui/widgets/tweens/TweenSequence.h"
#include "tests/support/Interface.h"

using namespace Engine;
using namespace Interface;
using namespace Tavrin;

namespace {

class TweenComponents : public testing::Test {
protected:
    TweenComponents() { RegisterUIWidgetTypes(); }
};

TEST_F(TweenComponents, CounterRoundsUpAndReportsOnlyChanges) {
    Build(R"({"name": "n", "Label": {}, "TweenLabelCounter": {"format": "x{0}", "formatN0": true}})");
    SceneObject& object = *Scene::Find("n");
    const std::tuple<int, int, float, const char*> cases[] = {
        {0, 10, 0.05f, "x1"}, {10, 0, 0.05f, "x10"}, {0, 10, 0, "x0"}, {0, 123'456'789, 1, "x123,456,789"}};
    for (auto [from, to, progress, text] : cases) {
        // No frame runs here: the sample alone sets the text. 0 to 10 at 0.05 is 0.5 and shows 1;
        // 10 to 0 is 9.5 and shows 10.
        TweenLabelCounter::Begin(object, 1, from, to).Sample(progress, false);
        EXPECT_EQ(The<Label>("n").text(), text);
    }

    int changes = 0;
    TweenLabelCounter::Begin(object, 1, 0, 3).onChange.Add([&] { ++changes; });
    Frames::RunFor(2);
    // One report each for 1, 2 and 3, however many frames show the same number; the starting 0 is
    // not reported.
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(TweenLabelCounter::Begin(object, 0, 7).enabled());
    EXPECT_EQ(The<Label>("n").text(), "x7");

    // A callback list counts on from where the label stands.
    auto& counter = The<TweenLabelCounter>("n");
    counter.duration = 1;
    counter.RunAction("SetValue", "1200");
    EXPECT_EQ(std::pair(counter.from, counter.to), std::pair(7, 1200));
    EXPECT_TRUE(counter.enabled());
    Frames::RunFor(1.5);
    EXPECT_EQ(The<Label>("n").text(), "x1,200");
}

TEST_F(TweenComponents, CounterTakesLongerForMoreSteps) {
    Build(R"({"name": "n", "Label": {}, "TweenLabelCounter": {"useDynamicDuration": true}})");
    auto& counter = The<TweenLabelCounter>("n");
    // The seconds fit 0.08 for each whole step, held between 0.3 and 0.8: 95 by tens is 9 steps,
    // so 0.72, while 100 by ones is cut from 8 to 0.8.
    const std::tuple<int, int, float> cases[] = {
        {1, 5, 0.4f}, {1, 1, 0.3f}, {1, 100, 0.8f}, {10, 95, 0.72f}, {0, 95, 0.3f}};
    for (auto [perStep, to, seconds] : cases) {
        counter.incrPerStep = perStep;
        counter.SetValue(0, to, true);
        EXPECT_FLOAT_EQ(counter.duration, seconds) << to;
    }
}

TEST_F(TweenComponents, BarIsPacedBySpeedAndEndsWhenHidden) {
    Build(R"({"name": "bar", "base": "Kit/ProgressBar"})");
    auto& bar = The<ProgressBar>("bar");
    // From 0.2 to 0.8 at speed 2 takes 0.6 / 2 = 0.3 seconds; the way to 0.21 would take 0.005 and
    // is raised to 0.1.
    const std::tuple<float, float, float> cases[] = {{0.8f, 2, 0.3f}, {0.21f, 2, 0.1f}, {0.2f, 0, 1}};
    for (auto [to, speed, seconds] : cases) {
        bar.SetValue(0.2f);
        EXPECT_FLOAT_EQ(TweenProgressBar::Begin(bar, to, speed, 1).duration, seconds);
        EXPECT_FLOAT_EQ(bar.value(), 0.2f);
    }
    // A negative speed skips the tween: the bar is at its target before any frame runs.
    TweenProgressBar::Begin(bar, 0.8f, -1, 1);
    EXPECT_FLOAT_EQ(bar.value(), 0.8f);

    EXPECT_EQ(TweenProgressBar::Begin(bar.object(), 1, 0.25f, 0.5f).progress(), 0.25f);
    // Hiding the bar moves it on to the tween's end value instead of leaving it at 0.25.
    bar.object().SetActive(false);
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);

    bar.object().GetComponent<TweenProgressBar>()->RunAction("SetValue", "0.75");
    EXPECT_FLOAT_EQ(bar.value(), 0.75f);
}

TEST_F(TweenComponents, OneAxisOfAnAnchoredWidgetMovesAndStays) {
    Build(R"({"name": "w", "Widget": {"size": 100, "anchor": {"left": 0, "top": 0}}})");
    TweenPositionX::Begin(*Scene::Find("w"), 0.5f, 120.4f);
    Frames::RunFor(1);
    EXPECT_EQ(Scene::Find("w")->localPosition(), Vec3(120, 910, 0));
}

TEST_F(TweenComponents, SequencePlaysInTurn) {
    Build(R"({"name": "chain", "TweenSequence": {"tweeners": ["a", "b"]}, "children": [
              {"name": "a", "TweenPositionX": {"to": 10}}, {"name": "b", "TweenPositionY": {"to": 10}}]})");
    int ends = 0;
    The<TweenSequence>("chain").onFinished.Add([&] { ++ends; });
    // Short of the end of `a`, so `b` must not have moved yet; the 1.3 seconds below cover the
    // rest of both.
    Frames::RunFor(0.9);
    EXPECT_GT(Scene::Find("a")->localPosition().x, 8);
    EXPECT_EQ(Scene::Find("b")->localPosition().y, 0);
    Frames::RunFor(1.3);
    EXPECT_EQ(Scene::Find("b")->localPosition().y, 10);
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenComponents, RandomPlayGoesThereAndBackThenPauses) {
    Build(
        R"({"name": "w", "TweenPositionX": {"to": 10, "duration": 0.5, "style": "PingPong"}, "UITweenRandomPlay": {}})");
    const auto x = [] { return Scene::Find("w")->localPosition().x; };
    EXPECT_TRUE(Frames::RunUntil([&] { return x() == 10; }, 0.6));
    EXPECT_TRUE(Frames::RunUntil([&] { return x() == 0; }, 0.6));
    // The pause outlasts 1.9 seconds and must end within 3.2 more.
    EXPECT_FALSE(Frames::RunUntil([&] { return x() > 0; }, 1.9));
    EXPECT_TRUE(Frames::RunUntil([&] { return x() > 0; }, 3.2));
}

} // namespace

/*
 * Checks easing curves, number tweens, delayed calls and shakes by stepping frames and looking at
 * what the callbacks recorded. Callbacks run as frames pass rather than when a tween is made, so
 * each test sets its tweens up first and then runs the frames.
 */
#include "platform/motion/Tween.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/Frames.h"

using namespace Engine;

TEST(Ease, MatchesTheClassicCurves) {
    // The values follow from the usual formulas, such as InOutCubic at 0.75: 1 - 4 * 0.25³ =
    // 0.9375. OutBack and OutElastic pass 1 on the way, and Step stays at 0 until the end.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::OutSine, 0.5f, 0.70711f},     {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InExpo, 0.5f, 0.03125f}, {Ease::OutBack, 0.5f, 1.0877f},      {Ease::OutBounce, 0.5f, 0.76563f},
        {Ease::OutCirc, 0.2f, 0.6f},    {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::Step, 0.99f, 0}};
    for (auto [ease, t, value] : cases) EXPECT_NEAR(Eased(ease, t), value, 1e-4) << EnumName(ease);
}

TEST(Tween, EndsExactlyOnItsValueAndThenCompletes) {
    std::vector<float> seen;
    const Tween tween =
        Tweens::Number(2, 0.1f, 0.6f, [&](float value) { seen.push_back(value); }).SetDelay(0.3f).OnComplete([&] {
            seen.push_back(-1);
        });
    // The first frame falls within the delay. The second is 0.2 into the 0.6 seconds, where the
    // default curve gives 1 - (2/3)² = 5/9. The fourth overshoots and must give exactly 0.1, then
    // the completion; the last two frames add nothing.
    Frames::Run(6, 0.25);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[0], 2 - 1.9f * 5 / 9, 1e-5);
    EXPECT_EQ(seen[2], 0.1f);
    EXPECT_EQ(seen[3], -1);
    EXPECT_FALSE(tween.running());
}

TEST(Tween, DelayedCallsKeepRealTimeAndDieWithTheirOwnerOrWhenKilled) {
    std::string calls;
    SceneObject& owner = SceneObject::Create("owner");
    // With time standing still, only calls that keep real time can come due; the one given false
    // follows the scaled clock and stays silent.
    Time::SetScale(0);
    Tweens::DelayedCall(0, [&] { calls += "zero "; });
    Tweens::DelayedCall(
        0.5f, [&] { calls += "scaled "; }, false);
    Tweens::DelayedCall(0.5f, {&owner, [&] { calls += "orphan "; }});
    Tweens::DelayedCall(0.5f, [&] { calls += "killed "; }).Kill();
    // KillAll also stops the call below that is due in the same frame, but not one made after it,
    // so "last" is heard a second later.
    Tweens::DelayedCall(1, [&] {
        Tweens::KillAll();
        Tweens::DelayedCall(1, [&] { calls += "last"; });
    });
    Tweens::DelayedCall(1, [&] { calls += "same frame "; });
    owner.DestroyNow();
    EXPECT_EQ(calls, "");
    Frames::RunFor(3);
    EXPECT_EQ(calls, "zero last");
}

TEST(Tween, ShakesLeaveTheObjectWhereItWas) {
    SceneObject& camera = SceneObject::Create("camera");
    const Vec3 home(5, 6, -10);
    camera.SetPosition(home);
    Tweens::Shake(camera, 0.4f, 11, 90, 60, false);
    float farthest = 0;
    // The distance is taken before each frame, so the first reading is of the camera at rest.
    for (int frame = 0; frame < 10; ++frame, Frames::Run())
        farthest = std::max(farthest, glm::distance(camera.position(), home));
    EXPECT_GT(farthest, 5);
    EXPECT_LT(farthest, 11.01f);

    const Tween second = Tweens::Shake(camera, 9, 4);
    // Half a second outlasts the first shake of 0.4 seconds but not the second of 9, which Kill
    // has to end by putting the camera back.
    Frames::RunFor(0.5);
    second.Kill();
    EXPECT_LT(glm::distance(camera.position(), home), 1e-4);
}

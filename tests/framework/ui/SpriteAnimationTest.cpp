/*
 * Plays three-frame sprite animations for set stretches of time and compares the sprite shown, the
 * passes counted and the playing state with what the timings predict. Make turns component JSON
 * into a live object and Wink supplies the usual animation for it. The fixture captures the log
 * throughout a test, and TearDown fails the test if a line was captured.
 */
#include <gtest/gtest.h>

#include "framework/ui/animation/AnimationTypes.h"
#include "framework/ui/animation/SpriteAnimationRandomPlay.h"
#include "framework/ui/animation/UISpriteAnimation2.h"
#include "framework/ui/animation/UISpriteAnimationEx.h"
#include "platform/assets/Templates.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/images/Sprites.h"
#include "platform/widgets/WidgetTypes.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace Tavrin;

namespace {

class SpriteAnimations : public testing::Test {
protected:
    template <class T>
    T& Make(const std::string& components) {
        RegisterAnimationTypes();
        RegisterRenderTypes();
        RegisterWidgetTypes();
        for (const char* name : {"wink0", "wink1", "wink2"})
            Sprites::Add(Sprite::FromSvg(name, R"(<svg width="8" height="8"></svg>)"));
        return *SceneObject::Instantiate(Templates::Parse("{" + components + "}")).GetComponentInChildren<T>(true);
    }
    // A frame lasts 0.1 s at 10 fps, so a pass takes 0.3 s; useFrameDuration brings in the 0.4 s
    // and 0.2 s, which makes it 0.7 s.
    static std::string Wink(const std::string& options) {
        return R"("SpriteRenderer": {}, "SpriteAnimation": {"sprTarget": ".", "fps": 10,
                  "frames": ["wink0", {"frame": "wink1", "duration": 0.4}, {"frame": "wink2", "duration": 0.2}], )" +
               options + "}";
    }
    void TearDown() override { EXPECT_TRUE(errors.lines().empty()); }

    LogCapture errors;
    int passes = 0;
};

} // namespace

TEST_F(SpriteAnimations, ShowTheFrameThatIsDue) {
    // Speed multiplies time: 0.25 s at speed 3 is 0.75 s, seven whole frames, so two passes and
    // frame 7 - 6 = 1. With frame durations, 0.15 s at speed 2 is 0.3 s, inside wink1's 0.1 to 0.5
    // s, while 0.5 s already belongs to wink2.
    const std::tuple<std::string, double, std::string, int> cases[] = {
        {R"("speed": 1)", 0.25, "wink2", 0},
        {R"("speed": 3)", 0.25, "wink1", 2},
        {R"("speed": 3, "useLoop": false)", 0.25, "wink2", 1},
        {R"("speed": 2, "useFrameDuration": true)", 0.15, "wink1", 0},
        {R"("speed": 2, "useFrameDuration": true)", 0.25, "wink2", 0},
        {R"("speed": 0)", 0.25, "wink0", 0},
        {R"("speed": -1)", 0.25, "wink0", 0}};
    for (const auto& [options, seconds, shown, expectedPasses] : cases) {
        auto& animation = Make<SpriteAnimation>(Wink(options));
        passes = 0;
        animation.onComplete.Add([&] { ++passes; });
        Frames::Run(1, seconds);
        EXPECT_EQ(animation.target()->sprite->name, shown) << options;
        EXPECT_EQ(passes, expectedPasses) << options;
        // A looping animation left alive would go on adding to passes during the next case.
        animation.Dispose();
    }
}

TEST_F(SpriteAnimations, AHandlerMayRestartOrDisposeOfOne) {
    const Ref<SpriteAnimation> animation = Make<SpriteAnimation>(Wink(R"("useLoop": false)"));
    // The pass ends at 0.3 s, within the single step of 0.32 s, so Play and later Dispose both run
    // from inside the callback they answer.
    animation->onComplete.Add([&] { ++passes == 1 ? animation->Play() : animation->Dispose(); });
    Frames::Run(1, 0.32);
    EXPECT_EQ(animation->target()->sprite->name, "wink0");
    Frames::RunFor(1);
    EXPECT_FALSE(animation);
}

TEST_F(SpriteAnimations, CallbackListsHoldAFrameAndDisposeOfIt) {
    const Ref<SpriteAnimation> animation = Make<SpriteAnimation>(Wink(R"("useLoop": true)"));
    animation->RunAction("GotoAndStop", "2");
    Frames::RunFor(1);
    EXPECT_EQ(animation->target()->sprite->name, "wink2");
    animation->RunAction("Resume");
    // wink2 has 0.1 s to run once resumed, so 0.15 s wraps round to the first frame.
    Frames::Run(1, 0.15);
    EXPECT_EQ(animation->target()->sprite->name, "wink0");
    animation->RunAction("Dispose");
    EXPECT_FALSE(animation);
}

TEST_F(SpriteAnimations, RandomPlayHidesItBetweenPasses) {
    auto& animation =
        Make<SpriteAnimation>(R"("SpriteAnimationRandomPlay": {"disableOnEnd": true}, "children": [{"name": "anim", )" +
                              Wink(R"("useLoop": false, "playOnAwake": false)") + "}]");
    EXPECT_TRUE(animation.isPlaying());
    Frames::RunFor(2.2);
    EXPECT_FALSE(animation.object().activeSelf());
    EXPECT_TRUE(Frames::RunUntil([&] { return animation.object().activeSelf() && animation.isPlaying(); }, 3.3));
}

TEST_F(SpriteAnimations, APrefixPicksTheFramesAndMayMatchNone) {
    auto& animation = Make<UISpriteAnimationEx>(
        R"("Image": {}, "UISpriteAnimationEx": {"sprTarget": ".", "useFrameDuration": true, "frames": ["wink2", "wink2"]})");
    animation.SetNamePrefix("nothing");
    // With no frame matching the prefix, a second of updates must pass without a logged error,
    // which TearDown checks.
    Frames::RunFor(1);
    animation.RunAction("SetNamePrefix", "wink");
    Frames::RunFor(0.15);
    EXPECT_EQ(animation.totalFrames(), 3);
    EXPECT_EQ(animation.sprTarget->sprite, "wink1");
}

TEST_F(SpriteAnimations, AnImageAnimationReportsEveryPass) {
    auto& animation = Make<UISpriteAnimation2>(R"("Image": {}, "UISpriteAnimation2": {"prefix": "wink"})");
    animation.onComplete.Add([&] { ++passes; });
    Frames::RunFor(0.35);
    EXPECT_EQ(passes, 3);
}

TEST_F(SpriteAnimations, ATemplateStartsOneAtTheEndOfAnother) {
    auto& animation = Make<SpriteAnimation>(
        R"("Image": {}, "UISpriteAnimation2": {"prefix": "wink", "loop": false, "onComplete": "anim.Play"},
           "children": [{"name": "anim", )" +
        Wink(R"("useLoop": false, "playOnAwake": false)") + "}]");
    EXPECT_FALSE(animation.isPlaying());
    // The other animation's pass is over by 0.15 s and its onComplete calls Play on the child
    // named anim, whose own pass of 0.3 s is then still under way.
    Frames::RunFor(0.15);
    EXPECT_TRUE(animation.isPlaying());
}

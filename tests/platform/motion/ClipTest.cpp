/*
 * Plays clips written as JSON on a small tree of objects and checks the poses, events, restarts,
 * fades and error messages that come out. MakePlayer wraps the clips in a root with a card and an
 * icon below it, instantiates that tree and returns the root's player. The tests then advance time
 * by fixed frames, so the expected values can be worked out by hand. A Diary on the same root
 * gathers the words that clip events send to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/assets/Templates.h"
#include "platform/assets/Types.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/motion/MotionTypes.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/widgets/Widget.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

// The text only grows, so its final value shows both how often and in what order the action ran.
// An event "Note:b" reaches the lambda with "b" as its word.
struct Diary : Component {
    std::string text;
    void Describe(Fields& fields) override {
        fields.AddAction("Note", Fields::NamedAction(this, [this](const std::string& word) { text += word; }));
    }
};

ClipPlayer& MakePlayer(const std::string& clips) {
    RegisterMotionTypes();
    Types::Register<Diary>("Diary");
    Types::Register<SpriteRenderer>();
    Types::Register<Widget>();
    // The clips land between square brackets, so the argument may hold several, separated by
    // commas. The root itself gets neither a Widget nor a SpriteRenderer, which the misspelt
    // "alpha" case relies on.
    const SceneObject& original = Templates::Parse(R"({"Diary": {}, "ClipPlayer": {"clips": [)" + clips + R"(]},
        "children": [{"name": "card", "Widget": {}, "children": [{"name": "icon", "SpriteRenderer": {}}]}]})");
    return *SceneObject::Instantiate(original).GetComponent<ClipPlayer>();
}

void Quarters(int count) {
    Frames::Run(count, 0.25);
}

} // namespace

TEST(ClipPlayer, MovesTheObjectsOfItsOwnCopy) {
    // A nested object can be addressed by its path, "card/icon", or by its bare name, "icon".
    ClipPlayer& player = MakePlayer(R"({
        "x": [[0, 2], [1, 10, "InQuad"]], "card.alpha": [[0.25, 0], [0.75, 1]], "card/icon.scale": [[0, 1], [1, [3, 5]]],
        "icon.color": [[0, "black"], [1, "white"]], "icon.active": [[0, false], [0.75, true]]})");
    SceneObject &card = player.object().child(0), &icon = card.child(0);
    player.Play();
    EXPECT_EQ(card.GetComponent<Widget>()->alpha, 0) << "the first pose shows at once";
    // Half a second in, x is 2 + 8 * 0.5² = 4 by InQuad, alpha is halfway between its keys at 0.25
    // and 0.75, and the switch at 0.75 has not happened yet.
    Quarters(2);
    EXPECT_EQ(player.object().position().x, 4);
    EXPECT_EQ(card.GetComponent<Widget>()->alpha, 0.5f);
    EXPECT_EQ(icon.localScale(), Vec3(2, 3, 1));
    EXPECT_EQ(icon.GetComponent<SpriteRenderer>()->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(icon.activeSelf());
    Quarters(1);
    EXPECT_TRUE(icon.activeSelf());
    // Losing a target in mid-play must not stop the other tracks: x still reaches 10 when the next
    // frame overshoots the end, at 1.05 seconds.
    icon.DestroyNow();
    Frames::Run(1, 0.3);
    EXPECT_EQ(player.object().position().x, 10);
    EXPECT_FALSE(player.isPlaying());
}

TEST(ClipPlayer, FiresEachEventOncePerPassEvenAtTheVeryEnds) {
    // After 2.25 seconds a loop is a quarter into its third pass, with the event at 0 heard at
    // each new start. PingPong hears the event at a turning point once, not once per direction.
    // The frame time 2.25 / 7 makes frames step over the event times instead of landing on them.
    const std::tuple<std::string, double, std::string, float> cases[] = {{"Once", 0.25, "abc", 1},
                                                                         {"Hold", 0.25, "abc", 1},
                                                                         {"Loop", 0.25, "abcabca", 0.25f},
                                                                         {"Loop", 2.25 / 7, "abcabca", 0.25f},
                                                                         {"PingPong", 0.25, "abcba", 0.25f}};
    for (const auto& [wrap, frameTime, heard, x] : cases) {
        // The events are listed from last to first on purpose: they must be heard by time, not by
        // their place in the list.
        ClipPlayer& player = MakePlayer(R"({"wrap": ")" + wrap + R"(", "x": [[0, 0], [1, 1]],
                                            "events": [[1, "Note:c"], [0.5, "Note:b"], [0, "Note:a"]]})");
        player.Play();
        Frames::RunFor(2.25, frameTime);
        std::string text = player.object().GetComponent<Diary>()->text;
        EXPECT_EQ(text, heard) << wrap;
        EXPECT_NEAR(player.object().position().x, x, 1e-5) << wrap;
    }
}

TEST(ClipPlayer, AnEventMayRestartOrDestroyThePlayer) {
    LogCapture errors;
    ClipPlayer& player = MakePlayer(R"({"length": 0.5})");
    int ends = 0;
    // The event sits at the very end of the clip, so the handler runs while the player is
    // finishing. It restarts the player twice, giving ends at 0.5 and 1.0 seconds, and destroys it
    // at the third, at 1.5.
    player.defaultClip()->AddEvent(0.5f, [&] { ++ends < 3 ? player.Play() : player.object().DestroyNow(); });
    player.Play();
    Quarters(5);
    EXPECT_EQ(ends, 2);
    Quarters(5);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(errors.lines().empty());
}

TEST(ClipPlayer, CrossFadesOutOfThePresentPose) {
    ClipPlayer& player = MakePlayer(R"({"name": "left", "x": [[1, -8]]}, {"name": "right", "x": [[1, 8]]})");
    player.Play("left");
    // A clip with one key holds that value, so the fade starts at -8. A quarter of the way to 8
    // that gives -8 + 16 * 0.25 = -4.
    player.CrossFade("right", 1);
    Quarters(1);
    EXPECT_EQ(player.object().position().x, -4);
    EXPECT_FALSE(player.IsPlaying("left"));
}

TEST(ClipPlayer, AMisspeltClipIsAnError) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"crad.x": [[0, 1]]})", "no object \"crad\""},   {R"({"card.size": [[0, 1]]})", "unknown property"},
        {R"({"alpha": [[0, 1]]})", "no sprite or widget"},   {R"({"x": [[1, 0], [0, 1]]})", "out of order"},
        {R"({"events": [[0, "Nope"]]})", "action \"Nope\""}, {R"({"length": 1, "x": [[2, 0]]})", "beyond"}};
    // The error has to surface while the player is being made, before anything plays, and its
    // message must name the problem.
    for (const auto& [clip, problem] : cases)
        EXPECT_THAT([&] { MakePlayer(clip); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(problem)));
}

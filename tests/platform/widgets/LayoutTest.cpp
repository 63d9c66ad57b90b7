/*
 * Checks where widgets end up and how text and tweens adapt, using interfaces built from JSON and
 * a stepped clock. Most tests change a window size, a text or an active flag, run a frame so that
 * the layout catches up, and compare world rectangles with numbers worked out by hand. Rectangles
 * have their origin at the lower left, and world zero is the middle of the canvas.
 */
#include <gtest/gtest.h>

#include "platform/render/text/Font.h"
#include "platform/scene/Application.h"
#include "platform/widgets/tweeners/ValueTweeners.h"
#include "platform/widgets/visuals/Label.h"
#include "platform/widgets/visuals/TextFit.h"
#include "tests/support/Interface.h"

using namespace Engine;
using namespace Interface;

namespace {

// Takes two opposite corners and rounds them to whole units, so that rectangles can be compared
// exactly.
Rect WorldRect(const std::string& name) {
    const auto corners = The<Area>(name).worldCorners();
    return Rect::FromCorners(glm::round(corners[0]), glm::round(corners[2]));
}

TEST(Canvas, GrowsWithTheWindowWithinItsLimits) {
    Build(R"({"Panel": {}, "children": [{"name": "page", "Widget": {"anchor": "fill"}},
                                        {"name": "sky", "Widget": {"anchor": "screen"}}]})");
    // Each pair is a window and the canvas expected for it. 768 by 1024 scales to 1440 by 1920,
    // while 1920 by 1080 would need a width of 3413 and is held at 1440. The empty window expects
    // the same canvas as the case before it.
    const std::pair<Vec2i, Vec2> cases[] = {{{540, 960}, {1080, 1920}},
                                            {{768, 1024}, {1440, 1920}},
                                            {{1080, 2400}, {1080, 2400}},
                                            {{1920, 1080}, {1440, 1920}},
                                            {{0, 0}, {1440, 1920}}};
    for (auto [window, canvas] : cases) {
        Application::SetScreenSize(window);
        Frames::Run();
        EXPECT_EQ(WorldRect("page").size(), canvas) << window.x;
        // The sky is anchored to the screen, so it must cover the visible width even where the
        // page stops at 1440.
        EXPECT_GE(WorldRect("sky").width, WidgetRoot::first()->visibleSize().x) << window.x;
    }
}

TEST(Anchors, StretchPinAndKeepAnOffsetThroughAResize) {
    Build(R"({"name": "bar", "Widget": {"size": [0, 100], "anchor": {"left": 60, "right": 60, "top": 40}}},
             {"name": "tag", "Widget": {"size": 50, "anchor": {"to": "bar", "right": 0, "top": [0, -10]}}})");
    // On a canvas of 1080 by 1920 the margins of 60 leave a width of 960, and the top edge lies at
    // 960 - 40 = 920.
    EXPECT_EQ(WorldRect("bar"), (Rect{-480, 820, 960, 100}));
    // The tag's top is 10 below the bar's lower edge, 820 - 10 = 810, and its right edge meets the
    // bar's at 480.
    EXPECT_EQ(WorldRect("tag"), (Rect{430, 760, 50, 50}));

    The<Area>("bar").MoveBy({0, -144});
    Application::SetScreenSize({1080, 2400});
    Frames::Run();
    // The anchor alone would put the bar at 1200 - 40 - 100 = 1060; the move of -144 is kept on
    // top of that, which gives 916.
    EXPECT_EQ(WorldRect("bar"), (Rect{-480, 916, 960, 100}));
}

TEST(Anchors, ABandAnchoredToTheScreenReachesTheWindowsEdgesWhereTheCanvasStopsShort) {
    Build(R"({"name": "page", "Widget": {"anchor": "fill"}, "children": [
        {"name": "band", "Widget": {"size": [0, 200], "anchor": {"left": 0, "right": 0, "top": 0, "to": "screen"}}},
        {"name": "strip", "Widget": {"size": [0, 200], "anchor": {"left": 0, "right": 0, "top": 0}}}]})");
    // A wide window, a tall one, and one within the canvas's limits.
    const std::pair<Vec2i, Vec2> cases[] = {
        {{1920, 1080}, {3413, 1920}}, {{500, 1300}, {1080, 2808}}, {{540, 960}, {1080, 1920}}};
    // The screen size is the window in canvas units, for example 1920 * 1920 / 1080 = 3413 wide.
    // That value is rounded, hence the tolerance of 1.
    for (auto [window, screen] : cases) {
        Application::SetScreenSize(window);
        Frames::Run();
        const Rect band = WorldRect("band"), strip = WorldRect("strip");
        EXPECT_NEAR(band.width, screen.x, 1) << window.x;
        EXPECT_NEAR(band.y + band.height, screen.y / 2, 1) << window.x;
        EXPECT_EQ(band.height, 200) << window.x;
        EXPECT_LE(strip.width, 1440) << window.x;
    }
}

TEST(Stack, FitsItsChildrenAndClosesGapsWithinTheFrame) {
    Build(R"({"name": "card", "Widget": {"size": [400, 0]}, "Stack": {"fit": true, "spacing": 20, "padding": 10},
              "children": [{"name": "a", "Widget": {"size": 100}}, {"name": "b", "Widget": {"size": 100}},
                           {"name": "corner", "Widget": {"size": 30, "anchor": {"top": 0, "right": 0}}}]})");
    // The fitted height is 10 + 100 + 20 + 100 + 10 = 240, so the card's top is at 120 and the
    // first child's at 110.
    EXPECT_EQ(WorldRect("a"), (Rect{-50, 10, 100, 100}));
    // An anchored child takes no place in the stack; it follows the card's corner at (200, 120).
    EXPECT_EQ(WorldRect("corner"), (Rect{170, 90, 30, 30}));

    Scene::Find("a")->SetActive(false);
    Frames::Run();
    // Without the first child and its spacing the card is 120 high, and one frame is enough to
    // move both the other child and the corner.
    EXPECT_EQ(WorldRect("b"), (Rect{-50, -50, 100, 100}));
    EXPECT_EQ(WorldRect("corner"), (Rect{170, 30, 30, 30}));
}

TEST(Stack, SqueezesALongLabelAndLetsItRecover) {
    Build(
        R"({"base": "Kit/ButtonWithCost", "with": {"text": "Weiterspielen und gewinnen", "cost": "100", "labelName": "words"}})");
    // The long text has to give way, so that words and cost both stay between -320 and 320.
    EXPECT_LT(The<Label>("words").fittedFontSize(), 60);
    EXPECT_GE(WorldRect("words").x, -320);
    EXPECT_LE(WorldRect("cost").max().x, 320);

    The<Label>("words").SetText("Go");
    Frames::Run();
    // The short text gets the full size back, so a fit must not start from the size that the
    // previous text was shrunk to.
    EXPECT_EQ(The<Label>("words").fittedFontSize(), 60);
}

TEST(Grid, FillsLinesAroundItsPosition) {
    Build(
        R"({"Grid": {"cellSize": [100, 60], "maxPerLine": 2}, "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    // Two cells of 100 by 60 on each of two lines make a block of 200 by 120 around the origin.
    // The incomplete second line starts at the left.
    EXPECT_EQ(Scene::Find("b")->localPosition(), Vec3(50, 30, 0));
    EXPECT_EQ(Scene::Find("c")->localPosition(), Vec3(-50, -30, 0));
}

TEST(TextFit, WrapsThenShrinksThenCuts) {
    const auto fit = [](std::string text, Vec2 box) { return FitText({text, &Font::Default(), 40, box}); };
    // A box height of 0 sets no limit, so the text wraps at its full size, and the line feed
    // forces a break of its own.
    const FittedText wrapped = fit("green snake eats\nfood", {260, 0});
    EXPECT_EQ(wrapped.lines, (std::vector<std::string>{"green snake", "eats", "food"}));
    EXPECT_EQ(wrapped.fontSize, 40);

    // A height of 44 has room for one line, so the size drops instead.
    const FittedText shrunk = fit("green snake eats", {260, 44});
    EXPECT_EQ(shrunk.lines, std::vector<std::string>{"green snake eats"});
    EXPECT_LT(shrunk.fontSize, 40);

    // A single long word has no place to wrap and ends in an ellipsis once shrinking is not
    // enough.
    const FittedText cut = fit("Übermäßiglangeswortohneende", {120, 44});
    EXPECT_TRUE(cut.lines.at(0).ends_with("…"));
    EXPECT_LE(cut.extent.x, 120);

    // A path is told whole, at its size: where it is too long for a line, it goes on after a slash.
    const std::string path = "/home/ana/a-long-folder-name/slinkwell-saved-games/data";
    const FittedText folder = fit("Your progress is in " + path + ", still.", {500, 0});
    EXPECT_EQ(folder.fontSize, 40);
    EXPECT_GT(folder.lines.size(), 2U);
    std::string joined;
    for (const std::string& line : folder.lines) {
        EXPECT_FALSE(line.ends_with("…")) << line;
        EXPECT_LE(Font::Default().Measure(line, 40), 500.01f) << line;
        // Undoes the wrapping: a line that ends in a slash continues directly, and any other break
        // stood for a space. The result must equal the input, so nothing was lost or added.
        joined += joined.ends_with("/") || joined.empty() ? line : " " + line;
    }
    EXPECT_EQ(joined, "Your progress is in " + path + ", still.");
    EXPECT_TRUE(folder.lines.front().starts_with("Your progress is in /")) << "the path begins on the line of the text";
}

TEST(Tweener, WaitsPlaysReversesAndReportsEachEnd) {
    Build(R"({"name": "w", "Widget": {}, "AlphaTweener": {"from": 0, "to": 1, "duration": 1, "delay": 0.5}})");
    auto& fade = The<AlphaTweener>("w");
    int ends = 0;
    fade.onFinished.Add([&] { ++ends; });
    EXPECT_EQ(fade.value(), 0);
    // Half a second of delay and half a second of play give 0.5; the tolerance covers a frame.
    Frames::RunFor(1);
    EXPECT_NEAR(fade.value(), 0.5, 0.02);

    fade.PlayReverse();
    // The way back from 0.5 takes half a second. A repeated delay would not fit into these 0.6 s.
    Frames::RunFor(0.6);
    EXPECT_EQ(fade.value(), 0);
    EXPECT_FALSE(fade.enabled());
    EXPECT_EQ(ends, 1);

    fade.style = Tweener::Style::PingPong;
    fade.Replay();
    // The delay of 0.5 and the way up of 1 leave 0.25 for the way back, so the value is 0.75.
    // Turning round does not count as an end.
    Frames::RunFor(1.75);
    EXPECT_NEAR(fade.value(), 0.75, 0.02);
    EXPECT_TRUE(fade.isReversed());
    EXPECT_EQ(ends, 1);
}

} // namespace

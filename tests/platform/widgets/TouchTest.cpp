/*
 * Sends touches, keys and text through the input queue to widgets built from JSON, and checks who
 * reacts. The fixture gathers the names of clicked buttons in `clicks`, so an expected string
 * shows which buttons were hit, in what order and how often. Send runs a frame after each event,
 * so a press and its release are handled in different frames. The scrolling tests add a list of
 * known size, whose offsets follow from the distance dragged.
 */
#include <gtest/gtest.h>

#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/TextInput.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/input/TouchListener.h"
#include "platform/widgets/input/Touches.h"
#include "platform/widgets/layout/CenterOnChild.h"
#include "tests/support/Interface.h"

using namespace Engine;
using namespace Interface;
using enum InputEvent::Type;

namespace {

/// Notes the name of every button that is clicked.
class Touching : public testing::Test {
protected:
    Touching() {
        Button::onAnyClick().Add([this](Button& button) { clicks += button.object().name + " "; });
    }
    std::string clicks;
};

TEST_F(Touching, ReachesWhatIsDrawnInFront) {
    Build(R"({"Panel": {"depth": 2}, "children": [
               {"name": "deep", "position": [300, 0], "Widget": {"size": 200, "depth": 1}, "Button": {}},
               {"name": "wide", "Widget": {"size": [900, 200]}, "Button": {}},
               {"Panel": {"size": 100, "clip": true}, "children": [{"name": "clipped", "Widget": {"size": 400}, "Button": {}}]}]},
             {"Panel": {"depth": 1}, "children": [{"name": "behind", "Widget": {"size": 1000, "depth": 9}, "Button": {}}]})");
    // The third point lies inside the 400 wide "clipped" button but outside its clipping panel of
    // 100, so "wide" gets it. The fourth is above "wide" and reaches "behind", whose own depth of
    // 9 does not lift it over the panel of depth 2.
    for (Vec2 point : {Vec2(300, 0), Vec2(0, 0), Vec2(-150, 0), Vec2(0, 150)}) Tap(point);
    EXPECT_EQ(clicks, "deep clipped wide behind ");
}

TEST_F(Touching, NoClickWhenDisabledAbandonedOrCoveredMeanwhile) {
    SceneObject& root = Build(R"({"name": "under", "Widget": {"size": 1000}, "Button": {}},
                                 {"name": "b", "Widget": {"size": 200}, "Button": {}}, {"base": "Kit/Blocker"})");
    // A disabled button still stops the touch: "under" must not be clicked in its place.
    The<Button>("b").SetEnabled(false);
    Tap({0, 0});
    EXPECT_TRUE(The<Area>("b").greyed);
    The<Button>("b").SetEnabled(true);

    // The finger lifts off the button, over "under", and neither may count that as a click.
    Drag({0, 0}, {400, 0});
    Send(TouchDown);
    EXPECT_LT(Scene::Find("b")->localScale().x, 1);
    Send(TouchCancel);
    Send(TouchDown);
    // The blocker appears between press and release, so the release must not complete the click.
    root.FindChild("Blocker")->SetActive(true);
    Send(TouchUp);

    // Gives the pressed button time to grow back to its full scale.
    Frames::RunFor(0.5);
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(Scene::Find("b")->localScale(), Vec3(1));
}

TEST_F(Touching, AButtonMayDestroyItsWholeInterface) {
    Ref<SceneObject> root = Build(R"({"name": "b", "Widget": {"size": 200}, "Button": {}, "Toggle": {}})");
    // The object goes away in the middle of its own click, while a Toggle sits on the same object.
    The<Button>("b").onClick.Add([&] { root->DestroyNow(); });
    Tap({0, 0});
    Frames::Run();
    EXPECT_FALSE(root);
    // The point is given in screen coordinates, because the root that Send uses for converting is
    // gone.
    EXPECT_EQ(Touches::HitTest({540, 960}), nullptr);
}

TEST_F(Touching, TheFieldKeyPressesTheTopBackdropOrElseFallsThrough) {
    Build(R"({"name": "back", "base": "Kit/BackdropClear"}, {"name": "b", "Widget": {"size": 600}, "Button": {}})");
    SceneObject& catcher = SceneObject::Create("catcher");
    Touches::SetFallThrough(&catcher);
    std::string presses;
    // The object is captured by value, since the loop variable changes before a press arrives.
    for (SceneObject* object : {Scene::Find("back"), &catcher})
        TouchListener::Of(*object).onPress.Add(
            [&, object](bool down) { presses += object->name + (down ? "+" : "-"); });

    // In the first round the backdrop takes the key; once it is inactive, the second round goes to
    // the catcher. The button in the middle is not clicked in either.
    for (int round = 0; round < 2; ++round) {
        Send(FieldDown);
        Send(FieldUp);
        if (round == 0) Scene::Find("back")->SetActive(false);
    }
    EXPECT_EQ(presses, "back+back-catcher+catcher-");
    EXPECT_EQ(clicks, "");
}

TEST_F(Touching, RadioTogglesSlidersAndTextInputs) {
    Build(R"({"base": "Kit/Tabs", "children": [{"name": "one", "base": "Kit/Tab", "with": {"value": true}},
                                               {"name": "two", "base": "Kit/Tab"}]},
             {"name": "slider", "position": [0, 300], "Widget": {"size": [400, 50]}, "Slider": {"foreground": "."}},
             {"name": "field", "position": [0, -300], "base": "Kit/TextField", "with": {"maxLength": 3}})");
    Tap({200, 0});
    // A second tap on the chosen tab must not switch it off.
    Tap({200, 0});
    EXPECT_FALSE(The<Toggle>("one").value());
    EXPECT_TRUE(The<Toggle>("two").value());

    Drag({0, 300}, {100, 300});
    // The slider spans -200 to 200, so x = 100 is 300 of 400.
    EXPECT_FLOAT_EQ(The<Slider>("slider").value(), 0.75f);

    Tap({0, -300});
    Input::Post({.type = InputEvent::Type::Text, .text = "añód"});
    Send(Backspace);
    // The limit counts letters, not bytes: "añód" is cut to "añó", and Backspace then removes the
    // whole "ó".
    EXPECT_EQ(The<TextInput>("field").text(), "añ");
}

class Scrolling : public Touching {
protected:
    /// Ten rows of 200 in a view of 600.
    ScrollView& BuildList() {
        // Joins the rows into a JSON list, with a comma before each row but the first. At rest the
        // centre of row i lies at 200 - 200 * i.
        std::string rows;
        for (int i = 0; i < 10; ++i)
            rows += std::string(i ? "," : "") + R"({"Widget": {"size": 200}, "Button": {}, "name": "row)" +
                    std::to_string(i) + "\"}";
        Build(R"({"name": "list", "base": "Kit/List", "with": {"size": 600, "spacing": 0},
                  "children": [{"name": "content", "children": [)" +
              rows + "]}]}");
        return The<ScrollView>("list");
    }
    // The list object itself moves: 0 is the top, and 2000 - 600 = 1400 is the end.
    float scrolled() { return Scene::Find("list")->localPosition().y; }
};

TEST_F(Scrolling, ADragScrollsInsteadOfClicking) {
    BuildList();
    // The rest before lifting takes away the momentum, so the offset is the finger's 400 and row 2
    // moves from -200 to 200.
    Drag({0, -200}, {0, 200}, 0.5);
    Frames::RunFor(1);
    EXPECT_NEAR(scrolled(), 400, 1);
    Tap({0, 200});
    EXPECT_EQ(clicks, "row2 ");
}

TEST_F(Scrolling, GlidesAndComesToRestWithinItsLimits) {
    ScrollView& list = BuildList();
    int stops = 0;
    list.onStoppedMoving.Add([&] { ++stops; });

    // Pulls the list beyond its top; it has to spring back to 0.
    Drag({0, 200}, {0, -200});
    EXPECT_LT(scrolled(), -100);
    Frames::RunFor(2);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    Drag({0, -100}, {0, 100});
    Frames::RunFor(3);
    // The finger moved 200, so anything over 400 comes from the glide.
    EXPECT_GT(scrolled(), 400);

    Send(Wheel, {}, -30);
    Frames::RunFor(3);
    EXPECT_NEAR(scrolled(), 1400, 0.01);
    // One report for each of the three movements: the spring back, the glide and the wheel.
    EXPECT_EQ(stops, 3);
}

TEST_F(Scrolling, CatchingAGlideIsNoTap) {
    BuildList();
    Drag({0, -200}, {0, 200});
    // This touch lands while the list still glides: it stops the list and must not click the row
    // beneath.
    Tap({0, 0});
    const float caughtAt = scrolled();
    Frames::RunFor(1);
    EXPECT_EQ(clicks, "");
    EXPECT_NEAR(scrolled(), caughtAt, 1);
}

TEST_F(Scrolling, CentresOnTheNearestChild) {
    BuildList();
    auto& centring = Scene::Find("content")->AddComponent<CenterOnChild>();
    // Moves the rows up by 260, which leaves row 1 at 260 and row 2 at 60, so row 2 is the nearest
    // to the middle.
    Drag({0, -200}, {0, 60}, 0.5);
    Frames::RunFor(2);
    EXPECT_EQ(centring.centered(), Scene::Find("row2"));
    EXPECT_NEAR(Scene::Find("row2")->position().y, 0, 0.01);
}

} // namespace

/*
 * Checks the helpers that work on finished widgets: swapping sprites, ordering and restarting
 * tweeners, scrolling, converting between scene and interface positions, and the components that
 * move, switch or draw a widget. A test builds its objects from JSON, calls the helper or sends
 * input, and compares positions, visibility or vertices with worked-out numbers. Where a component
 * acts on its own, frames must run between the change and the check. Render types are registered
 * beside the widget types because some scenes use a camera or a sprite renderer.
 */
#include <gtest/gtest.h>

#include "framework/services/store/IAPControl.h"
#include "framework/ui/widgets/UISpan.h"
#include "framework/ui/widgets/UIWidgetTypes.h"
#include "framework/ui/widgets/WidgetExtension.h"
#include "framework/ui/widgets/WidgetUtil.h"
#include "framework/ui/widgets/controls/UIButtonToggleTarget.h"
#include "framework/ui/widgets/controls/UIRoundSprite.h"
#include "framework/ui/widgets/controls/UIToggledComponents2.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/Renderer.h"
#include "platform/render/images/Sprites.h"
#include "platform/scene/Application.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/ScrollView.h"
#include "tests/support/Interface.h"

using namespace Engine;
using namespace Interface;
using namespace Tavrin;

namespace {

class WidgetHelpers : public testing::Test {
protected:
    WidgetHelpers() {
        RegisterRenderTypes();
        RegisterUIWidgetTypes();
    }
};

TEST_F(WidgetHelpers, ChangesAndCopiesOnlySpritesThatExist) {
    const TexturePtr dots = Texture::Create({2, 1});
    // Only the right pixel is coloured; the left one keeps the white of a new texture, which the
    // copies below are compared with.
    dots->SetPixel(1, 0, Color::FromRgb(0xFF0000));
    auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(dots));
    sprite->name = "dots";
    Sprites::Add(sprite);
    Build(R"({"name": "i", "Image": {"size": 50}})");
    auto& image = The<Image>("i");

    // The order matters: the empty and the unknown name come after `dots`, so the checks show that
    // they leave both the sprite and the size taken from it alone.
    for (const char* name : {"dots", "", "no_such_sprite"}) WidgetExtension::ChangeSprite(image, name, true);
    EXPECT_EQ(image.sprite, "dots");
    EXPECT_EQ(image.size, Vec2(2, 1));
    EXPECT_EQ(WidgetExtension::ToTexture2D(image, false)->GetPixel(0, 0), WHITE);
    EXPECT_EQ(WidgetExtension::ToTexture2D(image, false)->GetPixel(1, 0), Color::FromRgb(0xFF0000));
    EXPECT_EQ(WidgetExtension::ToTexture2D(image, true)->GetPixel(0, 0).a, 0);
}

TEST_F(WidgetHelpers, TweenersThatEndLaterComeFirst) {
    // Sorted by delay plus duration, latest first: b ends at 2 + 1 = 3, c at 1.4, a at 1. The
    // tweener on the inactive object is left out.
    const auto found = WidgetUtil::GetTweeners(Build(R"(
        {"name": "a", "ScaleTweener": {"duration": 1}}, {"name": "b", "ScaleTweener": {"duration": 1, "delay": 2}},
        {"name": "off", "active": false, "ScaleTweener": {}}, {"name": "c", "ScaleTweener": {"duration": 1.4}})"));
    std::string order;
    for (const Tweener* tweener : found) order += tweener->object().name;
    EXPECT_EQ(order, "bca");
}

TEST_F(WidgetHelpers, BeginAimsATweenerAnewAndKeepsItsDelay) {
    Build(R"({"name": "w", "RotationTweener": {"delay": 0.5, "duration": 3, "onFinished": "Replay"},
              "PositionTweener": {"from": [1, 2, 3], "to": [4, 5, 6]}})");
    auto& turn = The<RotationTweener>("w");
    turn.SetProgress(0.7f);
    WidgetExtension::Begin(turn, 1, glm::angleAxis(glm::radians(-90.f), Vec3(0, 0, 1)));
    // Angles are kept as 0 to 360 degrees, so a quarter turn back is stored as 270.
    EXPECT_EQ(turn.to, Vec3(0, 0, 270));
    EXPECT_EQ(std::tuple(turn.progress(), turn.duration, turn.delay, turn.enabled()), std::tuple(0.f, 1.f, 0.5f, true));
    Frames::RunFor(2);
    // The delay and the new duration end at 1.5 seconds. Had the `Replay` of `onFinished` survived
    // `Begin`, the tweener would be running again by now.
    EXPECT_FALSE(turn.enabled());

    auto& move = The<PositionTweener>("w");
    WidgetExtension::Begin(move, 1, Vec3(7), true);
    // The start stays the configured `from`; it is not read anew from where the widget stands.
    EXPECT_EQ(std::tuple(move.from, move.to, move.worldSpace), std::tuple(Vec3(1, 2, 3), Vec3(7), true));
}

TEST_F(WidgetHelpers, CentresAsFarAsTheContentAllows) {
    Build(R"({"name": "list", "Panel": {"size": 400}, "ScrollView": {}, "children": [
              {"name": "tall", "Widget": {"size": [400, 2000], "anchor": {"top": 0}}}]})");
    WidgetUtil::CenterOn(The<ScrollView>("list"), Scene::Find("tall"));
    // The content hangs from the top of the list, so its centre starts at 200 - 1000 = -800 and
    // has room to scroll to the middle.
    EXPECT_EQ(Scene::Find("tall")->position().y, 0);
    WidgetUtil::CenterOn(The<ScrollView>("list"), Vec3(0, 5000, 0));
    // The panel itself moves when it scrolls. A point far above the content brings it back only to
    // the top edge, its starting position.
    EXPECT_EQ(Scene::Find("list")->localPosition().y, 0);
}

TEST_F(WidgetHelpers, FollowsAPointOfTheSceneInWholeUnits) {
    SceneObject& eye = SceneObject::Create("eye");
    eye.tag = Camera::MAIN_TAG;
    // Half the view is 9.6 scene units for 960 interface units, so one scene unit is 100 of the
    // interface's.
    eye.AddComponent<Camera>().orthographicSize = 9.6f;
    Build(
        R"({"name": "pin", "UIFollowPosition": {"target": [0.107, -0.032, 5]}}, {"name": "w", "position": [300, 100]})");
    // Rounded down, not toward zero: 10.7 gives 10 and -3.2 gives -4. The depth is dropped.
    EXPECT_EQ(Scene::Find("pin")->localPosition(), Vec3(10, -4, 0));
    EXPECT_NEAR(WidgetUtil::Convert2DTo3D(Scene::Find("w"), eye).x, 3, 0.001);
    EXPECT_NEAR(WidgetUtil::Convert3DTo2D(Vec3(0, 2, 0), Scene::Find("w")).y, 200, 0.01);
}

TEST_F(WidgetHelpers, RenderersFollowTheirWidgetsQueue) {
    Build(R"({"name": "w", "Widget": {}},
             {"name": "sparks", "SpriteRenderer": {}, "RenderQueueModifier": {"target": "w", "type": "Back"}})");
    Frames::RunFor(0.1);
    EXPECT_EQ(The<Renderer>("sparks").sharedMaterial->renderQueue, 2000);
    // The renderer's queue must be set on a material of its own; written to the shared default, it
    // would move whatever else draws with that.
    EXPECT_EQ(Material::Default()->renderQueue, 3000);
}

TEST_F(WidgetHelpers, SpanWaitsForTheStoreAndNeverAddsUp) {
    Application::SetScreenSize({1080, 2400});
    Build(
        R"({"name": "s", "position": [0, -600], "UISpan": {"type": "bottom", "extraSpan": 10, "isBannerLocation": true}},
             {"name": "doomed", "UISpan": {}})");
    SceneObject& object = *Scene::Find("s");
    EXPECT_EQ(object.localPosition().y, -600);
    // Destroyed while it still waits for the store, so the frame below must get by without it.
    Scene::Find("doomed")->DestroyNow();

    IAPControl::instance().isInitialized = true;
    Frames::Run();
    EXPECT_EQ(object.localPosition().y, -376);
    SceneObjectExtension::Flush(object);
    EXPECT_EQ(object.localPosition().y, -376);

    Application::SetScreenSize({1080, 2160});
    The<UISpan>("s").Apply(false);
    // Counted from the first position, not from the present -376: -600 + 10 = -590. The full span
    // below adds 144 more, giving -446.
    EXPECT_EQ(object.localPosition().y, -590);
    The<UISpan>("s").RunAction("Apply", "");
    EXPECT_EQ(object.localPosition().y, -446);
    The<UISpan>("s").RunAction("Apply", "false");
    EXPECT_EQ(object.localPosition().y, -590);
    // An empty argument means the full span, but an unknown word is refused before anything moves.
    EXPECT_THROW(The<UISpan>("s").RunAction("Apply", "yes"), std::invalid_argument);
    EXPECT_EQ(object.localPosition().y, -590);
}

TEST_F(WidgetHelpers, ButtonsAndTogglesSwitchTheirObjects) {
    Build(R"({"name": "two", "position": [0, 400], "UIButton2": {"normalWidget": "usable", "disabledWidget": "locked"}},
             {"name": "pair", "UIButtonWidget": {"normalWidget": "up", "pressedWidget": "down"},
              "UIButtonToggleTarget": {"target": "lamp"},
              "Toggle": {}, "UIToggledComponents2": {"activate": ["on"], "deactivate": ["off"]}},
             {"name": "looks", "children": [{"name": "usable"}, {"name": "locked", "active": false}, {"name": "up"},
                                            {"name": "down"}, {"name": "lamp"}, {"name": "on"}, {"name": "off"}]})");
    const auto shown = [] {
        std::string names;
        for (SceneObject* look : Scene::Find("looks")->children())
            if (look->activeSelf()) names += look->name + " ";
        return names;
    };
    EXPECT_EQ(shown(), "usable up lamp off ");
    The<Button>("two").SetEnabled(false);
    // `two` stands 400 higher, so the touch presses `pair` alone.
    Send(InputEvent::Type::TouchDown);
    EXPECT_EQ(shown(), "locked down lamp off ");
    The<Button>("two").SetEnabled(true);
    Send(InputEvent::Type::TouchUp);
    EXPECT_EQ(shown(), "usable up on ");

    // Other callback lists can do what the click and the toggle do.
    The<UIButtonToggleTarget>("pair").RunAction("OnClick_Toggle");
    Scene::Find("on")->SetActive(false);
    // Applies the toggle's present state and does not flip it: `on`, hidden by hand above, comes
    // back while `off` stays hidden.
    The<UIToggledComponents2>("pair").RunAction("Toggle");
    EXPECT_EQ(shown(), "usable up lamp on ");
}

TEST_F(WidgetHelpers, RoundSpriteHasMoreSegmentsForALargerRadius) {
    Build(R"({"name": "r", "UIRoundSprite": {"size": [400, 300]}})");
    auto& sprite = The<UIRoundSprite>("r");
    // The shape is one middle quad with as many upright strips on either side as a corner has
    // segments: 1, 5 and 20 segments make 3, 11 and 41 quads of four vertices.
    for (auto [radius, vertices] : {std::pair(1.f, 12u), {10.f, 44u}, {100.f, 164u}}) {
        sprite.round = radius;
        Quads quads;
        sprite.Fill(quads);
        ASSERT_EQ(quads.positions.size(), vertices);
        EXPECT_NEAR(quads.positions[1].y - quads.positions[0].y, 300 - 2 * radius, 0.01);
        // The third vertex of the last strip on the left, where the corner's curve meets the top
        // edge. For 44 vertices it is index 18, in the fifth quad.
        EXPECT_EQ(quads.positions[vertices / 2 - 4], Vec2(-200 + radius, 150));
    }
}

} // namespace

/*
 * Renders small scenes to a 100 by 100 screen and reads single pixels back, or checks the numbers
 * behind them, for sprite sizes, effects, materials, colliders and cameras. The constructor
 * registers the component types, sets the screen size and adds the brick sprite before it creates
 * the camera that uses them. A centred brick fills columns 26 to 73 and rows 38 to 61, so one
 * pixel can tell whether an effect reaches past it.
 */
#include <gtest/gtest.h>

#include "framework/ui/visual/SpriteObject.h"
#include "framework/ui/visual/VisualTypes.h"
#include "framework/ui/visual/effects/Outline3D.h"
#include "framework/ui/visual/effects/QuadProgress.h"
#include "framework/ui/visual/effects/SpriteFlash.h"
#include "framework/ui/visual/effects/SpriteOutlineDetail.h"
#include "framework/ui/visual/scene/TagData.h"
#include "framework/ui/visual/textures/MaterialCacheManager.h"
#include "framework/ui/visual/textures/SpriteExtension.h"
#include "framework/ui/visual/viewport/CameraViewport.h"
#include "platform/assets/Templates.h"
#include "platform/physics/Colliders.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/images/Sprites.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/Frames.h"
#include "tests/support/Screenshot.h"

using namespace Engine;
using namespace Tavrin;

namespace {

/// A black screen of 100 by 100 pixels, one world unit across, and a red sprite of 48 by 24 pixels.
class SpriteHelpers : public testing::Test {
protected:
    SpriteHelpers() {
        RegisterRenderTypes();
        RegisterVisualTypes();
        Screenshot::UseScreen({100, 100});
        Sprites::Add(
            Sprite::FromSvg("brick", R"(<svg width="48" height="24"><path d="M0 0h48v24H0z" fill="#f00"/></svg>)"));
        camera = Add(R"({"name": "camera", "tag": "MainCamera", "position": [0, 0, -10],
                         "Camera": {"orthographicSize": 0.5, "clearColor": "black"}})")
                     .GetComponent<Camera>();
    }

    static SceneObject& Add(const std::string& json) { return SceneObject::Instantiate(Templates::Parse(json)); }
    static SceneObject& AddBrick(const std::string& more) {
        return Add(R"({"SpriteRenderer": {"sprite": "brick"}, )" + more + "}");
    }
    // y counts from the bottom: a brick placed 0.3 up is centred on row 80.
    static uint32_t Shown(int x, int y) { return Screenshot::Rgb(*Screenshot::Take(), x, y); }

    Ref<Camera> camera;
};

TEST_F(SpriteHelpers, ASpriteObjectIsSizedAndPlacedInPixels) {
    auto& sprite = *AddBrick(R"("position": [1.5, 0], "SpriteObject": {})").GetComponent<SpriteObject>();
    sprite.SetRadius(12);
    EXPECT_EQ(sprite.size(), 24);
    EXPECT_EQ(sprite.object().localScale(), Vec3(0.5f));
    sprite.SetSize(30);
    EXPECT_EQ(sprite.radius(), 15);
    EXPECT_EQ(sprite.x(), 150);

    const Ref<SceneObject> object = sprite.object();
    sprite.Dispose();
    EXPECT_FALSE(object);
}

TEST_F(SpriteHelpers, AFlashFadesAndLightsOnlyItsOwnSprite) {
    SceneObject& lit = AddBrick(R"("SpriteFlash": {"color": "white", "duration": 0.5})");
    AddBrick(R"("position": [0, 0.3])");
    Frames::Run(1, 0.02);
    lit.GetComponent<SpriteFlash>()->Flash();
    // One step of 0.02 s out of 0.5 s leaves 1 - 0.04 = 0.96 of the flash, and 0.96 x 255 rounds
    // to 0xF5.
    EXPECT_EQ(Shown(50, 50), 0xFFF5F5u) << "96 percent white";
    EXPECT_EQ(Shown(50, 80), 0xFF0000u);
    Frames::Run(27, 0.02);
    EXPECT_EQ(Shown(50, 50), 0xFF0000u);

    lit.GetComponent<SpriteFlash>()->Flash();
    lit.SetActive(false);
    lit.SetActive(true);
    EXPECT_EQ(Shown(50, 50), 0xFF0000u) << "a flash that was cut short does not stay";
}

TEST_F(SpriteHelpers, AnOutlineShowsWhileItIsEnabled) {
    SceneObject& brick = AddBrick(R"("SpriteOutlineDetail": {"outlineSize": 4, "color": "#00FF00"})");
    // This is just above the brick, inside the outline of 4 pixels.
    EXPECT_EQ(Shown(50, 64), 0x00FF00u);
    brick.GetComponent<SpriteOutlineDetail>()->SetEnabled(false);
    EXPECT_EQ(Shown(50, 64), 0u);
}

TEST_F(SpriteHelpers, AProgressQuadFillsAndHidesWhenFull) {
    auto& bar = *Add(R"({"MeshRenderer": {"material": {"effect": "Fill"}}, "QuadProgressBillboard": {}})")
                     .GetComponent<QuadProgress>();
    bar.SetProgress(0.3f);
    Frames::Run();
    // 0.3 of the 100 columns is 30, so column 29 is the last one filled.
    EXPECT_EQ(Shown(29, 50), 0xFF0000u);
    EXPECT_EQ(Shown(30, 50), 0xFFFFFFu);
    bar.SetProgress(1);
    Frames::Run();
    EXPECT_EQ(Shown(29, 50), 0u);
}

TEST_F(SpriteHelpers, ABillboardFacesWhereItIsSeenFromUntilItsCameraGoes) {
    auto& bar = *Add(R"({"MeshRenderer": {}, "QuadProgressBillboard": {"camTransform": "."}})")
                     .GetComponent<QuadProgressBillboard>();
    Frames::Run();
    EXPECT_EQ(bar.forward, Vec3(0)) << "seen from its own place";

    bar.camTransform = Add(R"({"position": [0, 10, -10]})");
    Frames::Run();
    const float half = std::sqrt(0.5f);
    // From (0, 10, -10) to the origin is (0, -10, 10); brought to length 1, its parts are the root
    // of 0.5 either way.
    EXPECT_NEAR(glm::distance(bar.forward, Vec3(0, -half, half)), 0, 1e-6f);
    EXPECT_NEAR(glm::distance(bar.object().up(), Vec3(0, half, half)), 0, 1e-6f);

    const Quat facing = bar.object().rotation();
    camera->object().DestroyNow();
    bar.camTransform = Add("{}");
    Frames::Run();
    // With the main camera gone the billboard keeps its last rotation, although camTransform is
    // set.
    EXPECT_EQ(bar.object().rotation(), facing);
}

TEST_F(SpriteHelpers, ACoverPixelatesWhatIsBehindIt) {
    AddBrick(R"("position": [0, 0.3])");
    EXPECT_EQ(Shown(21, 99), 0u);
    Add(R"({"MeshRenderer": {"material": {"effect": "Pixelate"}}, "CoverPixelateSimple": {"size": 20}})");
    // Cells are 20 pixels wide. The one holding (21, 99) has its middle at (30, 90), on the brick,
    // which spans rows 68 to 91; the one holding (19, 99) has its middle at (10, 90), off it.
    EXPECT_EQ(Shown(21, 99), 0xFF0000u);
    EXPECT_EQ(Shown(19, 99), 0u);
    EXPECT_EQ(Shown(50, 30), 0u);
}

TEST_F(SpriteHelpers, AGroupOutlineFollowsItsRebuilds) {
    auto& brick = *AddBrick(R"("name": "brick")").GetComponent<Renderer>();
    EXPECT_FALSE(Outline3D::AddRenderer(brick));
    Add(R"({"Camera": {"orthographicSize": 0.5}, "Outline3D": {"meshMaterial": {"effect": "White"},
            "effectMaterial": {"properties": {"_OutlineSize": 3, "_OutlineColor": "#00FF00"}}}})");
    EXPECT_TRUE(Outline3D::AddRenderer(brick));
    EXPECT_FALSE(Outline3D::AddRenderer(brick));
    EXPECT_EQ(Shown(50, 63), 0u);

    // Adding a renderer does not draw its outline yet. The first Rebuild takes it in, and a second
    // one straight after has nothing new to do.
    EXPECT_TRUE(Outline3D::Rebuild());
    EXPECT_FALSE(Outline3D::Rebuild());
    EXPECT_EQ(Shown(50, 63), 0x00FF00u);
    EXPECT_EQ(Shown(50, 60), 0xFF0000u);
}

TEST_F(SpriteHelpers, TheMaterialCacheSwapsLooksAndRestoresThem) {
    SceneObject& brick = AddBrick(R"("name": "brick")");
    MaterialCacheManager& cache = MaterialCacheManager::instance();
    cache.SetGray(brick);
    EXPECT_EQ(Shown(50, 50), 0x4C4C4Cu);
    cache.SetAlpha(brick, 1);
    EXPECT_EQ(Shown(50, 50), 0xFF0000u);
    // SetGray has already put this look in the cache for the brick, so registering it again is
    // refused.
    EXPECT_FALSE(cache.RegisterMaterial(brick, MaterialCacheManager::SHADER_GRAY_SCALE_VERT));
    cache.SetWhite(brick, 0.4f);
    EXPECT_EQ(Shown(50, 50), 0x666666u);
    cache.RevertMaterial(brick);
    EXPECT_EQ(brick.GetComponent<Renderer>()->sharedMaterial, Material::Default());
}

TEST_F(SpriteHelpers, CollidersAndPixelsFollowThePivot) {
    auto& renderer = *AddBrick(R"("position": [1, 1], "scale": 2)").GetComponent<SpriteRenderer>();
    renderer.sprite = Sprite::FromTexture(Texture::Create({100, 50}), {0, 0, 100, 50}, {0, 1}, 100);
    renderer.sprite->texture()->SetPixel(25, 40, WHITE);
    auto& box = renderer.object().AddComponent<BoxCollider>();
    // The padding of 0.25 goes on every side in local units: 1 x 0.5 becomes 1.5 x 1. The offset
    // leads from the top left pivot to the middle, and the second point is (1, 1) + 2 x (-0.25,
    // 0.25).
    SpriteExtension::UpdateColliderSize(renderer, 0.25f);

    EXPECT_EQ(SpriteExtension::GetPivot(renderer), Pivot3x3::TopLeft);
    EXPECT_EQ(box.size(), Vec2(1.5f, 1));
    EXPECT_EQ(box.offset(), Vec2(0.5f, -0.25f));
    EXPECT_EQ(SpriteExtension::GetPoints(renderer)[1], Vec2(0.5f, 1.5f));
    // Relative to (1, 1) and halved by the scale, this is 0.255 right and 0.095 down, so column 25
    // and a height of 50 - 9.5 = 40.5, which is in row 40.
    EXPECT_EQ(SpriteExtension::TextureSpaceCoordColor(renderer, {1.51f, 0.81f}), WHITE);
}

TEST_F(SpriteHelpers, ACameraFitsTheWholeSprite) {
    // The size is half the height in units: 10 / aspect fits the width of 20, and it does not go
    // below 5, half the sprite's height. 1920 by 1080 gives 5.625; 2400 by 1080 would give 4.5 and
    // is raised to 5.
    const std::pair<Vec2i, float> cases[] = {{{1080, 1920}, 17.7778f}, {{1920, 1080}, 5.625f}, {{2400, 1080}, 5}};
    for (auto [screen, size] : cases) {
        Application::SetScreenSize(screen);
        const SceneObject& fitted = Add(R"({"Camera": {}, "SpriteRenderer": {"sprite": "brick", "size": [20, 10]},
                                           "ViewportSpriteBoundFit": {"cam": ".", "cameraBoundSprite": "."}})");
        Frames::Run();
        EXPECT_NEAR(fitted.GetComponent<Camera>()->orthographicSize, size, 1e-3f);
    }
}

TEST_F(SpriteHelpers, TheFirstFittingViewportRuleNarrowsTheCamera) {
    const AssetOverlay files{{"settings/ViewportConfig.json", R"({"rules": [
        {"width": 2436, "height": 1125, "orientation": "Landscape", "offset": [0, 0, 1, 1]},
        {"width": 2436, "height": 1125, "offset": [10, 132, 1125, 2202]}]})"}};
    Application::SetScreenSize({1125, 2436});
    camera->object().AddComponent<CameraViewport>();
    EXPECT_NEAR(camera->viewport.x, 0.00889f, 1e-5f) << "as wide as the screen, yet shifted";
    // The first rule is for landscape and does not fit; the second matches with width and height
    // swapped. Its 132 is taken from the top: 2436 - 132 - 2202 = 102, and 102 / 2436 = 0.04187.
    EXPECT_NEAR(camera->viewport.y, 0.04187f, 1e-5f);
    EXPECT_NEAR(camera->viewport.height, 0.90394f, 1e-5f);
}

TEST_F(SpriteHelpers, OnlyListedTagsAreSearchedFor) {
    const AssetOverlay files{{"settings/TagData.json", R"({"tags": ["B"]})"}};
    Add(R"({"tag": "A"})");
    SceneObject& listed = Add(R"({"tag": "B"})");
    EXPECT_EQ(TagExtension::FindSceneObjectsWithTags({"A", "B"}), std::vector{&listed});
}

} // namespace

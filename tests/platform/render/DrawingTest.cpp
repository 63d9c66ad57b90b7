/*
 * Draws small scenes and checks either pixels of the result or how often art had to be rasterised.
 * The Drawing fixture sets up the screen, three test sprites and a camera, and each test adds
 * objects to that. Pixel tests use the platform's device through Screenshot. Tests of the raster
 * cache first install CountingDevice, which records sizes but draws nothing, and then build frames
 * without looking at them.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "platform/assets/Templates.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/images/RasterCache.h"
#include "platform/render/images/Sprites.h"
#include "platform/render/text/Font.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Screenshot.h"

using namespace Engine;
using Screenshot::Rgb;

namespace {

constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, GROUND = 0;

/// A screen of 100 by 100 pixels, with the world's origin in the middle and a hundred pixels to a unit.
class Drawing : public testing::Test {
protected:
    // An orthographic size of 0.5 is half the view's height, so one unit fills the 100 pixels. A
    // sprite 40 pixels wide at the origin covers pixels 30 to 70, counted from the lower left.
    Drawing() {
        RegisterRenderTypes();
        Screenshot::UseScreen({100, 100});
        Sprites::Add(
            Sprite::FromSvg("block", R"(<svg width="40" height="40"><path d="M0 0h40v40H0z" fill="#fff"/></svg>)"));
        // Red in its upper left quarter and blue elsewhere.
        Sprites::Add(Sprite::FromSvg("flag", R"(<svg viewBox="0 0 40 40"><path d="M0 0h40v40H0z" fill="#00f"/>
                                                <path d="M0 0h20v20H0z" fill="#f00"/></svg>)"));
        Sprites::Add(Sprite::FromSvg("frame", R"(<svg width="30" height="30" data-border="10">
            <path d="M0 0h30v30H0z" fill="#f00"/><path d="M10 10h10v10H10z" fill="#0f0"/></svg>)"));
        camera = Add(R"({"Camera": {"orthographicSize": 0.5, "clearColor": "black"}})").GetComponent<Camera>();
    }

    static SceneObject& Add(const std::string& json) { return SceneObject::Instantiate(Templates::Parse(json)); }

    Ref<Camera> camera;
};

/// Counts what is rasterised, and draws nothing.
struct CountingDevice : Device {
    struct Image : DeviceImage {
        void Upload(Vec2i, Vec2i, const Color32*) override {}
    };
    std::vector<Color32> RasterizeSvg(const std::string& svg, Vec2i size) override {
        // The lock lets sprites be rasterised from several threads at once while they share one
        // list.
        const std::scoped_lock lock(guard);
        // Failing art throws before it is recorded, so sizes holds only successful rasters.
        if (svg.find("broken") != svg.npos) throw std::runtime_error("broken on purpose");
        sizes.push_back(size);
        return std::vector<Color32>(size_t(size.x) * size.y, {0, 0, 0, 255});
    }
    std::unique_ptr<DeviceImage> CreateImage(Vec2i) override { return std::make_unique<Image>(); }
    void Present(const Picture&) override {}
    std::vector<Color32> Capture(const Picture&) override { return {}; }

    // The returned list belongs to the installed device and keeps growing, so a test can hold the
    // reference and read it later, as long as that device stays in place.
    static std::vector<Vec2i>& Install() {
        Graphics::SetDevice(std::make_unique<CountingDevice>());
        return static_cast<CountingDevice*>(Graphics::device())->sizes;
    }
    std::mutex guard;
    std::vector<Vec2i> sizes;
};

TEST_F(Drawing, SpritesAppearUprightOrAsAsked) {
    struct Case {
        const char* json;
        Vec2i redAt;
    };
    // The red quarter is at the upper left, (40, 60), until a flip or a quarter turn to the left
    // moves it. Tiled at 0.8, the flag repeats twice each way over pixels 10 to 90, and (60, 80)
    // is in the red of the upper right tile.
    const Case cases[] = {{R"({"SpriteRenderer": {"sprite": "flag"}})", {40, 60}},
                          {R"({"SpriteRenderer": {"sprite": "flag", "flipX": true}})", {60, 60}},
                          {R"({"SpriteRenderer": {"sprite": "flag", "flipY": true}})", {40, 40}},
                          {R"({"rotation": 90, "SpriteRenderer": {"sprite": "flag"}})", {40, 40}},
                          {R"({"SpriteRenderer": {"sprite": "flag", "mode": "Tiled", "size": 0.8}})", {60, 80}}};
    for (const Case& c : cases) {
        SceneObject& object = Add(c.json);
        const TexturePtr shot = Screenshot::Take();
        EXPECT_EQ(Rgb(*shot, c.redAt.x, c.redAt.y), RED) << c.json;
        // The pixel mirrored through the middle must be blue, which rules out a sprite that is red
        // all over.
        EXPECT_EQ(Rgb(*shot, 100 - c.redAt.x, 100 - c.redAt.y), BLUE) << c.json;
        EXPECT_EQ(Rgb(*shot, 5, 5), GROUND) << c.json;
        object.DestroyNow();
    }
}

TEST_F(Drawing, OrderThenDistanceDecideWhatIsInFrontAndLayersWhatIsSeen) {
    auto& red = Add(R"({"SpriteRenderer": {"sprite": "block", "color": "#FF0000", "sortingOrder": 1}})");
    Add(R"({"position": [0, 0, -1], "SpriteRenderer": {"sprite": "block", "color": "#00FF00"}})");
    Add(R"({"SpriteRenderer": {"sprite": "block", "color": "#0000FF"}})");
    EXPECT_EQ(Rgb(*Screenshot::Take(), 50, 50), RED);
    // The mask 1 shows layer 0 only. With red gone, green beats blue by distance, although blue
    // was added later.
    red.layer = 3;
    camera->layerMask = 1;
    EXPECT_EQ(Rgb(*Screenshot::Take(), 50, 50), GREEN);

    // The second camera draws over the first, in the lower left quarter of the screen only, which
    // ends between pixels 49 and 50.
    Add(R"({"Camera": {"orthographicSize": 0.1, "depth": 1, "layers": [3], "viewport": [0, 0, 0.5, 0.5]}})");
    const TexturePtr shot = Screenshot::Take();
    EXPECT_EQ(Rgb(*shot, 49, 49), RED);
    EXPECT_EQ(Rgb(*shot, 50, 50), GREEN);
}

TEST_F(Drawing, NineSlicesKeepTheirBordersAndShowNoSeams) {
    // The offsets of 0.3 and 0.4 pixels keep the slices off the pixel grid, where gaps or overlaps
    // would show. At half opacity over black the channels add up to 0.5; an overlap would be
    // brighter and a gap darker.
    Add(R"({"position": [0.003, 0.004], "SpriteRenderer":
            {"sprite": "frame", "mode": "Sliced", "size": [0.9, 0.6], "color": "white:0.5"}})");
    const TexturePtr shot = Screenshot::Take();
    for (int x = 6; x < 94; ++x) {
        const Color pixel = shot->GetPixel(x, 50);
        EXPECT_NEAR(pixel.r + pixel.g, 0.5f, 0.01f) << x;
        // The frame starts at 5.3 and its border stays 10 pixels wide despite the stretching, so
        // green runs from pixel 15 to 84.
        EXPECT_EQ(pixel.r > pixel.g, x < 15 || x >= 85) << x;
    }
}

TEST_F(Drawing, EffectsChangeTheLook) {
    struct Case {
        const char* material;
        Vec2i at;
        uint32_t expected;
    };
    // Grey turns pure red into its luminance, 0.299 * 255 = 76 or 4C. The outline of 5 pixels
    // reaches (27, 50), 3 outside the edge at 30. A fill of 0.25 shows 10 of the 40 pixels, so 39
    // is the last one drawn.
    const Case cases[] = {
        {R"("effect": "Grey")", {40, 60}, 0x4C4C4C},
        {R"("effect": "White")", {40, 60}, 0xFFFFFF},
        {R"("properties": {"_FlashColor": "#00FF00", "_FlashAmount": 1})", {40, 60}, GREEN},
        {R"("effect": "Outline", "properties": {"_OutlineColor": "#00FF00", "_OutlineSize": 5})", {27, 50}, GREEN},
        {R"("effect": "Outline", "properties": {"_OutlineColor": "#00FF00", "_OutlineSize": 5})", {40, 60}, RED},
        {R"("effect": "Fill", "properties": {"_FillColor": "white", "_Fill": 0.25})", {39, 60}, RED},
        {R"("effect": "Fill", "properties": {"_FillColor": "white", "_Fill": 0.25})", {40, 60}, GROUND}};
    for (const Case& c : cases) {
        SceneObject& object =
            Add(std::string(R"({"SpriteRenderer": {"sprite": "flag", "material": {)") + c.material + "}}}");
        EXPECT_EQ(Rgb(*Screenshot::Take(), c.at.x, c.at.y), c.expected) << c.material;
        object.DestroyNow();
    }
}

TEST_F(Drawing, LinesAndTextLeaveTheirMarks) {
    Add(R"({"LineRenderer": {"points": [[-0.3, -0.3], [0.3, -0.3]], "width": 0.1, "color": "#FF0000"}})");
    Add(R"({"position": [0, 0.2], "TextRenderer": {"text": "T", "size": 0.5, "color": "#00FF00",
                                                   "outlineWidth": 0.04, "outlineColor": "#0000FF"}})");
    const TexturePtr shot = Screenshot::Take();
    // The line starts at pixel 20 and is 10 wide. Its round end reaches (17, 20), but the corner
    // at (15, 24) is more than 5 away.
    EXPECT_EQ(Rgb(*shot, 17, 20), RED);
    EXPECT_EQ(Rgb(*shot, 15, 24), GROUND) << "the end is round";
    // The samples lie in the bar of the T, in the outline above it, and beside its stem.
    EXPECT_EQ(Rgb(*shot, 40, 84), GREEN);
    EXPECT_EQ(Rgb(*shot, 40, 89), BLUE);
    EXPECT_EQ(Rgb(*shot, 38, 55), GROUND);
}

TEST_F(Drawing, ARenderTargetHoldsTheViewWithStraightAlpha) {
    Add(R"({"SpriteRenderer": {"sprite": "flag", "color": "white:0.5"}})");
    camera->clearColor = CLEAR;
    // The target starts white so that the clear pixel read later proves that the camera wiped it
    // first.
    const TexturePtr target = Texture::Create({50, 50}, WHITE);
    camera->RenderTo(target);

    const TexturePtr reread = Texture::Decode(target->EncodePng());
    // Straight alpha keeps red at 255 beside an alpha of 128; premultiplied colour would have
    // halved it too. The trip through PNG must preserve this.
    EXPECT_EQ(Color32::From(reread->GetPixel(20, 30)), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(reread->GetPixel(2, 2), CLEAR);
    EXPECT_EQ(camera->target, nullptr);
}

TEST_F(Drawing, AZoomSharesAFewRastersAndArtAtRestIsExact) {
    const std::vector<Vec2i>& rasterised = CountingDevice::Install();
    SceneObject& object = Add(R"({"SpriteRenderer": {"sprite": "block"}})");
    DrawList list;
    // The scale runs from 1 to 1.99 twice and starts a third time. Four rasters in all mean that
    // nearby sizes share one and that later rounds reuse the earlier ones.
    for (int frame = 0; frame <= 200; ++frame) {
        object.SetLocalScale(Vec3(1 + float(frame % 100) / 100));
        Graphics::BuildFrame(list);
    }
    EXPECT_EQ(rasterised.size(), 4u);
    EXPECT_EQ(list.picture().batches.size(), 1u);

    list.Reset({100, 100});
    // For a transform declared at rest, the raster has exactly the size drawn, and the corner at
    // 57.3 snaps to the whole pixel 57.
    list.SetRestingTransform(Mat4(1));
    list.AddSprite(*Sprites::Get("block"), {0.3f, 0.3f, 57, 57});
    EXPECT_EQ(rasterised.back(), Vec2i(57));
    EXPECT_EQ(list.picture().points[2].position, Vec2(57));
}

TEST_F(Drawing, ArtMetInOneFrameIsRasterisedTogetherAndLooksAsArtRasterisedAlone) {
    Add(R"({"position": [-0.25, 0.2], "scale": 0.7, "SpriteRenderer": {"sprite": "flag"}})");
    Add(R"({"position": [0.2, -0.2], "rotation": 30, "SpriteRenderer": {"sprite": "block", "color": "#00FF00:0.5"}})");
    Add(R"({"position": [0.2, 0.25], "SpriteRenderer": {"sprite": "frame", "mode": "Sliced", "size": [0.5, 0.3]}})");
    Add(R"({"position": [-0.2, -0.25], "scale": 1.3, "SpriteRenderer": {"sprite": "flag", "flipX": true}})");
    const TexturePtr together = Screenshot::Take();

    // Without clearing, the second drawing would reuse the rasters made for the first and the
    // comparison would prove nothing.
    RasterCache::instance().Clear();
    DrawList alone;
    alone.Reset({100, 100});
    camera->Draw(alone);
    std::vector<Color32> expected = Graphics::device()->Capture(alone.picture());
    // The screenshot is opaque, so the captured alpha is set to match before the pixels are
    // compared.
    for (Color32& pixel : expected) pixel.a = 255;
    EXPECT_TRUE(std::ranges::equal(together->pixels(), expected));
    // One known red pixel makes sure that the two pictures are not equal merely by being empty.
    EXPECT_EQ(Rgb(*together, 20, 75), RED);
}

TEST_F(Drawing, ArtThatCannotBeReadIsReportedOnceAndTheRestIsDrawn) {
    const std::vector<Vec2i>& rasterised = CountingDevice::Install();
    Sprites::Add(Sprite::FromSvg("broken", R"(<svg width="40" height="40"><g id="broken"/></svg>)"));
    Add(R"({"SpriteRenderer": {"sprite": "broken"}})");
    Add(R"({"SpriteRenderer": {"sprite": "block"}})");
    Add(R"({"position": [0.3, 0], "SpriteRenderer": {"sprite": "flag"}})");
    const LogCapture errors;
    DrawList list;
    // Three frames tell a single report from one per frame. The two rasters counted are the block
    // and the flag, made once each despite the failure beside them.
    for (int frame = 0; frame < 3; ++frame) Graphics::BuildFrame(list);
    EXPECT_EQ(errors.lines().size(), 1u);
    EXPECT_TRUE(errors.Contains("sprite broken"));
    EXPECT_EQ(rasterised.size(), 2u);
}

TEST_F(Drawing, PagesStayWithinTheirBudgetAndDroppedArtComesBack) {
    const std::vector<Vec2i>& rasterised = CountingDevice::Install();
    auto* renderer = Add(R"({"SpriteRenderer": {}})").GetComponent<SpriteRenderer>();
    std::vector<SpritePtr> posters;
    DrawList list;
    for (int i = 0; i < 10; ++i) {
        // The posters share a name but are separate sprites, and each needs a raster of its own.
        // The vector keeps them alive, so art is dropped because of the budget and not because its
        // sprite is gone.
        renderer->sprite = posters.emplace_back(Sprite::FromSvg("poster", R"(<svg width="2000" height="2000"/>)"));
        Graphics::BuildFrame(list);
    }
    Graphics::BuildFrame(list);
    EXPECT_LE(RasterCache::instance().pixelsHeld(), RasterCache::PIXEL_BUDGET);
    EXPECT_EQ(rasterised.size(), 10u);

    // An eleventh raster shows that the first poster had been dropped and is made again when
    // needed.
    renderer->sprite = posters.front();
    Graphics::BuildFrame(list);
    EXPECT_EQ(rasterised.size(), 11u);
}

TEST_F(Drawing, ScreenAndWorldPointsConvertBothWays) {
    camera->object().SetPosition({1, 2, -10});
    camera->viewport = {0.5f, 0, 0.5f, 1};
    // The view fills the right half, centred on pixel 75. A point 0.1 to the right and 0.5 up
    // lands at 75 + 10 = 85 and 50 + 50 = 100, and z is its distance of 10 from the camera.
    EXPECT_LT(glm::distance(camera->WorldToScreenPoint({1.1f, 2.5f, 0}), Vec3(85, 100, 10)), 1e-3f);

    camera->object().SetEulerAngles({0, 0, 30});
    // The way there and back must agree for both projections, also with the camera turned.
    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 point{3, -1, 4};
        EXPECT_LT(glm::distance(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(point)), point), 1e-3f);
    }
}

} // namespace

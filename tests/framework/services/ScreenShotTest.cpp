/*
 * Checks where screenshot windows land and how a capture is sized, overlaid and delivered. The
 * first test feeds fixed sizes to the window arithmetic alone; the second sends a request through
 * a live camera, runs one round of frames and reads single pixels of the result.
 */
#include <gtest/gtest.h>

#include "framework/services/screenshots/ScreenShotMaker.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/Frames.h"
#include "tests/support/Screenshot.h"

using namespace Engine;
using namespace Tavrin;

TEST(ScreenShotOption, WindowsFollowTheirAnchorsAndStayInside) {
    using namespace ScreenShotOptionExtension;
    EXPECT_EQ(Crop({}, 320, 693), (PixelWindow{64, 208, 192, 277}));
    EXPECT_EQ(Crop({0.5f, 0.5f, AnchorHorizontal::Right, 0.5f, AnchorVertical::Top, 0.25f}, 100, 200),
              (PixelWindow{50, 50, 50, 100}));
    // The window is 50 by 100, which leaves 50 by 200 free. Half of 50 gives x = 25, and a tenth
    // of 200 stays above it: 180 + 100 + 20 = 300.
    EXPECT_EQ(Place({0.5f, 1, AnchorHorizontal::Left, 0.5f, AnchorVertical::Top, 0.1f}, 100, 300, 100, 100),
              (PixelWindow{25, 180, 50, 100}));
}

TEST(ScreenShotMaker, CapturesItsCamerasAtTheEndOfTheFrameUnlessItIsGone) {
    Screenshot::UseScreen({1080, 2340});
    SceneObject& object = SceneObject::Create("maker");
    auto& camera = object.AddComponent<Camera>();
    auto& maker = object.AddComponent<ScreenShotMaker>();
    maker.cameras = {camera};
    maker.crop = {1, 1};
    maker.overlay = Texture::Create({4, 1}, {0, 1, 0, 0.2f});
    maker.merge = {.width = 1, .height = 1, .anchorY = AnchorVertical::Top};

    TexturePtr taken;
    ScreenShotMaker::instance->TakeScreenShot([&](TexturePtr picture) { taken = picture; });
    // Set after the request, so red in the picture shows that rendering waited for the frame.
    camera.clearColor = Color{1, 0, 0};
    Frames::Run();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken, maker.lastScreenShot);
    EXPECT_EQ(taken->size(), Vec2i(320, 693));
    // 1080 by 2340 shrinks to 320 wide, hence 693 rows. The 4:1 overlay is then 80 high and starts
    // at row 693 - 80 = 613, counted from the bottom. Blended at 0.2, red keeps 204 (CC) and green
    // gains 51 (33).
    EXPECT_EQ(Screenshot::Rgb(*taken, 0, 612), 0xFF0000u);
    EXPECT_EQ(Screenshot::Rgb(*taken, 0, 613), 0xCC3300u);

    // The maker goes before the frame ends, so this pending request must be dropped without a
    // call.
    maker.TakeScreenShot([](TexturePtr) { ADD_FAILURE(); });
    object.Destroy();
    Frames::Run();
    EXPECT_FALSE(ScreenShotMaker::instance);
}

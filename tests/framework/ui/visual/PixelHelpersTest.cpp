/*
 * Checks pixel helpers for drawing, scaling, dominant colours and colour conversion on textures
 * built in memory. Shapes are compared as text through Sketch, which looks at alpha alone, so
 * black and white both count as drawn.
 */
#include <gtest/gtest.h>

#include "framework/ui/visual/colors/ColorUtil.h"
#include "framework/ui/visual/colors/DominantColors.h"
#include "framework/ui/visual/textures/TextureDrawingExtension.h"
#include "framework/ui/visual/textures/TextureUtil.h"

using namespace Engine;
using namespace Tavrin;
using namespace Tavrin::TextureDrawingExtension;

namespace {

/// The opaque pixels as "#", the top row first.
std::string Sketch(const Texture& texture) {
    std::string sketch;
    // Row 0 of a texture is its bottom, so rows are read from the highest y down.
    for (int y = texture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < texture.width(); ++x) sketch += texture.GetPixel(x, y).a > 0 ? '#' : '.';
        if (y > 0) sketch += ' ';
    }
    return sketch;
}

TEST(TextureDrawing, ShapesCoverTheirPixels) {
    // Parts outside the texture are dropped: 9 wide from x = 3 fills columns 3 and 4, and a circle
    // centred at x = 5 leaves its left half.
    const std::pair<void (*)(Texture&), const char*> cases[] = {
        {[](Texture& t) { DrawLine(t, 0, 0, 4, 2, WHITE); }, "..... ..... ..... ..##. ##..."},
        {[](Texture& t) { DrawLine(t, 4, 0, 0, 0, WHITE); }, "..... ..... ..... ..... #####"},
        {[](Texture& t) { DrawRectangle(t, 1, 0, 2, 2, WHITE, true); }, ".#.#. .###. ..... ..... ....."},
        {[](Texture& t) { DrawFilledRectangle(t, 3, 0, 9, 2, WHITE, true); }, "...## ...## ..... ..... ....."},
        {[](Texture& t) { DrawCircle(t, 2, 2, 2, WHITE); }, ".###. #...# #...# #...# .###."},
        {[](Texture& t) { DrawFilledCircle(t, 5, 2, 2, WHITE); }, "....# ...## ...## ...## ....#"},
        {[](Texture& t) {
             DrawLine(t, 0, 0, 5, 5, WHITE);
             // The diagonal holds the fill back, so it spreads through the sides of pixels and not
             // through their corners.
             FloodFill(t, 4, 0, BLACK);
         },
         "....# ...## ..### .#### #####"}};
    for (const auto& [draw, sketch] : cases) {
        const TexturePtr texture = Texture::Create({5, 5});
        draw(*texture);
        EXPECT_EQ(Sketch(*texture), sketch);
    }
}

TEST(TextureScaling, RoundsHalvesToEvenAndSamplesAtCorners) {
    EXPECT_EQ(TextureExtension::CreateScaledTexture(Texture::Create({3, 5}), 0.5f)->size(), Vec2i(2, 2));
    const TexturePtr ramp = Texture::Create({2, 1}, {{0, 0, 0, 255}, {200, 0, 0, 255}});
    EXPECT_EQ(TextureExtension::CreateScaledTexture(ramp, 1.f), ramp);
    // Pixel 2 of 4 is sampled at 2 / 4, halfway between 0 and 200.
    EXPECT_EQ(TextureUtil::ScaleTexture(*ramp, 4, 1)->pixels()[2].r, 100);
}

TEST(DominantColors, EachFurtherColourMustKeepUpWithTheLast) {
    using Texts = std::vector<std::string>;
    const auto of = [](int red, int green, int blue) {
        std::vector<Color32> pixels(blue, {0, 0, 255, 255});
        pixels.insert(pixels.end(), green, {0, 128, 0, 255});
        pixels.insert(pixels.end(), red, {255, 0, 0, 255});
        // These are the most numerous but not fully opaque, and they do not show up in the
        // results. With no other pixels there is no colour to report, hence nullopt.
        pixels.insert(pixels.end(), 5000, {9, 9, 9, 254});
        return DominantColors::GetHexColorsFromImage(Texture::Create({int(pixels.size()), 1}, pixels), 3, 50, 5, 100);
    };
    EXPECT_EQ(of(1000, 40, 30), Texts{"#FF0000"});
    EXPECT_EQ(of(1000, 400, 100), (Texts{"#FF0000", "#008000"}));
    EXPECT_EQ(of(1000, 400, 300), (Texts{"#FF0000", "#008000", "#0000FF"}));
    EXPECT_EQ(of(0, 0, 0), std::nullopt);
    EXPECT_THROW(DominantColors::GetColors32FromImage(nullptr, 1, 0, 0, 1), std::invalid_argument);
}

TEST(DominantColors, RemovingABorderSparesWhatIsEnclosed) {
    const TexturePtr texture = Texture::Create({5, 5}, BLACK);
    DrawRectangle(*texture, 1, 1, 2, 2, WHITE);
    // Black is within 10 of the colour given, so the outer ring is cleared. The black pixel inside
    // the white frame cannot be reached from the edge and stays.
    DominantColors::RemoveBorder(texture, {5, 5, 5, 255}, 10);
    EXPECT_EQ(Sketch(*texture), "..... .###. .###. .###. .....");
}

TEST(ColorUtil, HslComesBackAsTheSameColourEvenWithANegativeHue) {
    // Hue may be negative: this pink sits at 330 degrees and comes out as -30.
    EXPECT_EQ(ColorUtil::RGBToHSL({1, 0, 0.5f}), Vec3(-30, 1, 0.5f));
    for (uint32_t rgb : {0xFF0080u, 0xFF00F0u, 0x00FF00u, 0x123456u, 0xF2E3C6u, 0x808080u})
        EXPECT_EQ(Color32::From(ColorUtil::HSLToRGB(ColorUtil::RGBToHSL(Color::FromRgb(rgb)))),
                  Color32::From(Color::FromRgb(rgb)))
            << std::hex << rgb;
}

} // namespace

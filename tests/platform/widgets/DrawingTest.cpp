/*
 * Draws one small interface that holds a case each of clipping, fading, rounding, filling and
 * depth, then compares single pixels of a screenshot with the expected colours.
 */
#include <gtest/gtest.h>

#include "platform/render/images/Sprites.h"
#include "tests/support/Interface.h"
#include "tests/support/Screenshot.h"

using namespace Engine;
using namespace Interface;

namespace {

TEST(WidgetDrawing, OrdersClipsFadesAndFills) {
    Screenshot::UseScreen({108, 192});
    Sprites::Add(
        Sprite::FromSvg("square", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)"));
    // The blue image comes last in the list but has depth -1, so it lies behind the rest and shows
    // wherever nothing is drawn.
    Build(R"(
        {"Panel": {"size": 200, "clip": true}, "children": [{"Plate": {"size": 600, "color": "#FF0000"}}]},
        {"position": [0, 400], "Widget": {"alpha": 0}, "children": [{"Plate": {"size": 200}}]},
        {"position": [300, 400], "Plate": {"size": 200, "radius": 100}},
        {"position": [-300, -400], "Image": {"sprite": "square", "size": 200, "type": "Filled", "fillAmount": 0.5}},
        {"position": [300, -400],
         "Image": {"sprite": "square", "size": 200, "type": "Filled", "fillFrom": "Radial", "fillAmount": 0.25}},
        {"Image": {"anchor": "screen", "color": "#0000FF", "depth": -1}})");

    constexpr uint32_t RED = 0xFF0000, BLUE = 0x0000FF, LIT = 0xFFFFFF;
    // Points are canvas units from the middle, ten to a pixel. For example, (390, 490) is 90 off
    // the rounded plate's centre both ways, about 127 away and so outside its radius of 100.
    const std::pair<Vec2i, uint32_t> cases[] = {
        {{0, 0}, RED},       {{150, 0}, BLUE},     {{0, 400}, BLUE},   {{300, 400}, LIT},   {{390, 490}, BLUE},
        {{-350, -400}, LIT}, {{-250, -400}, BLUE}, {{350, -350}, LIT}, {{350, -450}, BLUE}, {{250, -350}, BLUE}};
    const TexturePtr picture = Screenshot::Take();
    for (auto [point, rgb] : cases)
        EXPECT_EQ(Screenshot::Rgb(*picture, 54 + point.x / 10, 96 + point.y / 10), rgb) << point.x << ", " << point.y;
}

} // namespace

/*
 * Mixes, shifts and converts colours whose channels run from 0 to 1. The two HSL conversions undo
 * each other for opaque colours, apart from rounding and the hue of greys.
 */
#include "framework/ui/visual/colors/ColorUtil.h"

#include <algorithm>

#include "framework/ui/visual/colors/DominantColors.h"

using namespace Engine;

namespace Tavrin {

Color ColorUtil::MixColor(Color c1, Color c2, float weight) {
    // Alpha is mixed like the other channels. A weight of 0.25 takes a quarter of c1; one outside
    // 0 to 1 overshoots and is clamped.
    const Color mixed = c1 * weight + c2 * (1 - weight);
    return {Clamp01(mixed.r), Clamp01(mixed.g), Clamp01(mixed.b), Clamp01(mixed.a)};
}

Vec3 ColorUtil::RGBToHSL(Color color) {
    const auto [r, g, b, a] = color;
    const auto [min, max] = std::minmax({r, g, b});
    const float lightness = (max + min) / 2, spread = max - min;
    // A grey has no hue, and black or white would divide by zero below.
    if (spread == 0) return {0, 0, lightness};
    // Counts sixths of the colour circle from the strongest channel. Red 1, green 0, blue 0.5
    // gives -0.5, a hue of -30, which HSLToRGB wraps round.
    const float sixths = r == max ? (g - b) / spread : g == max ? (b - r) / spread + 2 : (r - g) / spread + 4;
    return {60 * sixths, spread / (lightness < 0.5f ? max + min : 2 - max - min), lightness};
}

void ColorUtil::RGBToHSL(Color color, float& h, float& s, float& l) {
    const Vec3 hsl = RGBToHSL(color);
    h = hsl.x;
    s = hsl.y;
    l = hsl.z;
}

Color ColorUtil::HSLToRGB(float h, float s, float l) {
    if (s == 0) return {l, l, l, 1};
    const float high = l < 0.5f ? l * (1 + s) : l + s - l * s;
    const float low = 2 * l - high;
    const auto channel = [&](float shift) {
        // Each channel reads the same curve a third of a turn apart. Hue 30 at saturation 1 and
        // lightness 0.5 has high 1 and low 0; green lands at 1/12 and gives 0.5, red gives 1 and
        // blue 0, an orange.
        const float t = Repeat(h / 360 + shift, 1);
        if (t < 1.f / 6) return low + (high - low) * 6 * t;
        if (t < 1.f / 2) return high;
        return t < 2.f / 3 ? low + (high - low) * (2.f / 3 - t) * 6 : low;
    };
    return {channel(1.f / 3), channel(0), channel(2.f / 3), 1};
}

Color ColorUtil::HSLToRGB(Vec3 hsl) {
    return HSLToRGB(hsl.x, hsl.y, hsl.z);
}

Color ColorExtension::Darken(Color c, float rate) {
    return {std::max(c.r - rate, 0.f), std::max(c.g - rate, 0.f), std::max(c.b - rate, 0.f), c.a};
}

Color ColorExtension::Lighten(Color c, float rate) {
    return {std::min(c.r + rate, 1.f), std::min(c.g + rate, 1.f), std::min(c.b + rate, 1.f), c.a};
}

std::string ColorExtension::ToHex(Color c) {
    return DominantColors::ColorToHex(Color32::From(c));
}

} // namespace Tavrin

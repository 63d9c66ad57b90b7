#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace Tavrin {

namespace ColorUtil {

inline constexpr Engine::Color WHITE_ALPHA_ZERO{1, 1, 1, 0};

/// Red, green and blue run from 0 to 255, but alpha from 0 to 1.
constexpr Engine::Color GetColor(float r, float g, float b, float a = 1) {
    return {r / 255, g / 255, b / 255, a};
}
constexpr Engine::Color GetColor(float v, float a = 1) {
    return GetColor(v, v, v, a);
}

/// The weight is that of `c1`.
Engine::Color MixColor(Engine::Color c1, Engine::Color c2, float weight);

/// Hue in degrees, from -60 to 300, then saturation and lightness from 0 to 1.
Engine::Vec3 RGBToHSL(Engine::Color color);
void RGBToHSL(Engine::Color color, float& h, float& s, float& l);
/// Takes any hue, and answers an opaque colour.
Engine::Color HSLToRGB(float h, float s, float l);
Engine::Color HSLToRGB(Engine::Vec3 hsl);

} // namespace ColorUtil

namespace ColorExtension {

/// These move red, green and blue by `rate`, as far as 0 or 1.
Engine::Color Darken(Engine::Color c, float rate);
Engine::Color Lighten(Engine::Color c, float rate);

constexpr Engine::Color WithA(Engine::Color c, float alpha) {
    return c.WithAlpha(alpha);
}
/// "#RRGGBB", each channel to the nearest of its 256 steps.
std::string ToHex(Engine::Color c);

} // namespace ColorExtension
} // namespace Tavrin

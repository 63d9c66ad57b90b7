/*
 * Converts colours between floats and bytes, and multiplies alpha into the channels or divides it
 * out again, rounding to whole bytes.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/Color.h"

namespace Engine {

/// A colour of one byte a channel, as pixels are stored.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;

    Color32 Premultiplied() const { return {Scale(r, a), Scale(g, a), Scale(b, a), a}; }
    // Zero alpha gives clear black, which avoids dividing by zero.
    Color32 Unpremultiplied() const { return a ? Color32{Unscale(r, a), Unscale(g, a), Unscale(b, a), a} : Color32{}; }

private:
    // Clamps to 0 to 1 first. The comparison also turns NaN into 0.
    static uint8_t ToByte(float channel) { return channel > 0 ? uint8_t(std::min(channel, 1.f) * 255 + 0.5f) : 0; }
    // Rounding loses detail: 200 at alpha 128 becomes 100, which `Unscale` returns as 199.
    static uint8_t Scale(int channel, int alpha) { return uint8_t((channel * alpha + 127) / 255); }
    static uint8_t Unscale(int channel, int alpha) {
        return uint8_t(std::min(255, (channel * 255 + alpha / 2) / alpha));
    }
};

} // namespace Engine

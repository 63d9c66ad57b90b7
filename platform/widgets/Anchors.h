#pragma once

#include <optional>

#include "platform/assets/Fields.h"

namespace Engine {

/// A line across the target: at a fraction of its width or height (0 is left or bottom), plus an offset.
struct AnchorLine {
    float fraction = 0;
    float offset = 0;
};

/// Ties the edges of an area to another area. Two lines on an axis stretch it, one pins it, none leaves it free.
struct Anchors {
    /// Covers the target, less a margin on every side.
    static Anchors Fill(float margin = 0);

    bool Holds(int axis) const { return axis == 0 ? left || right || x : bottom || top || y; }

    std::optional<AnchorLine> left, bottom, right, top;
    /// The middle of the area.
    std::optional<AnchorLine> x, y;
    /// By default the nearest area above the object.
    Ref<SceneObject> target;
    /// The lines lie on the window's edges rather than the target's: for a band that must reach them in a window
    /// wider or taller than the largest canvas.
    bool toScreen = false;
    /// Covers the whole window, whatever the lines say: for backgrounds and backdrops.
    bool coversScreen = false;
};

/// "fill", "screen", or an object of "left", "right", "top", "bottom" (distances inward), "x", "y" (from the middle),
/// "fill" (a margin) and "to" (the target, or "screen" for the window). Any line may be written [fraction, offset].
template <>
struct FieldType<Anchors> {
    static void Read(const FieldReader& reader, Anchors& anchors);
    static void Copy(const Anchors& from, Anchors& to, const Remap& remap);
};

} // namespace Engine

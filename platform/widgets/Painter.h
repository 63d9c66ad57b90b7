#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace Engine {

class DrawList;

/// What a widget draws with: the draw list, set to the widget's space and clip, and the alpha that it inherits.
class Painter {
public:
    Painter(DrawList& list, float alpha) : list(list), alpha(alpha) {}

    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }

    /// A box with round corners and smooth edges, or with a `stroke` only its outline. It fades the colour itself.
    void AddRounded(const Rect& box, float radius, Color color, float stroke = 0) const;

    DrawList& list;
    const float alpha;
};

} // namespace Engine

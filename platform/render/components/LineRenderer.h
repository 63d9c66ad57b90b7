#pragma once

#include <vector>

#include "platform/render/components/Renderer.h"

namespace Engine {

/// Draws a smooth line through points, solid or as a row of dots.
class LineRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    std::vector<Vec3> points;
    /// Otherwise points and sizes are local to the object.
    bool useWorldSpace = true;
    bool loop = false;
    float width = 0.1f;
    Color color;
    /// When set, the line changes evenly to these by its last point.
    std::optional<float> endWidth;
    std::optional<Color> endColor;
    /// The distance from one dot to the next; zero is a solid line.
    float dotSpacing = 0;

    Rect localBounds() const override;

protected:
    void DrawShapes(DrawList& list, Color tint) override;
};

} // namespace Engine

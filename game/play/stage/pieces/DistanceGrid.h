#pragma once

#include <vector>

#include "platform/base/Math.h"

/// A distance for each point of a square lattice over a rectangle.
class DistanceGrid {
public:
    static constexpr float STEP = 0.25f;

    DistanceGrid() = default;
    DistanceGrid(Engine::Rect area, float value);

    Engine::Vec2i size() const { return count; }
    Engine::Rect area() const { return Engine::Rect::FromCorners(origin, PointOf(count.x - 1, count.y - 1)); }
    Engine::Vec2 PointOf(int x, int y) const { return {origin.x + float(x) * STEP, origin.y + float(y) * STEP}; }
    /// The nearest lattice point.
    Engine::Vec2i CellOf(Engine::Vec2 point) const;
    float& at(int x, int y) { return values[y * count.x + x]; }
    float at(int x, int y) const { return values[y * count.x + x]; }
    /// Blends the four values around the point.
    float Sample(Engine::Vec2 point) const;

    /// Calls `visit(point, value)` for the lattice points within `reach` of the box between two corners.
    template <class Visit>
    void ForEachNear(Engine::Vec2 a, Engine::Vec2 b, float reach, Visit visit) {
        const Engine::Vec2i least = CellOf(glm::min(a, b) - reach), most = CellOf(glm::max(a, b) + reach);
        for (int y = least.y; y <= most.y; ++y)
            for (int x = least.x; x <= most.x; ++x) visit(PointOf(x, y), at(x, y));
    }

    /// The closed lines along which the distance is `level`, each repeating its first point. The lattice's edge must
    /// lie above that level.
    std::vector<std::vector<Engine::Vec2>> Contours(float level, float tolerance) const;

private:
    Engine::Vec2 origin;
    Engine::Vec2i count;
    std::vector<float> values;
};

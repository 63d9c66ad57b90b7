#pragma once

#include <array>
#include <optional>

#include "platform/base/Math.h"

namespace Engine {

/// A point, a segment, a triangle or a quadrilateral, swollen by a radius. Every collider is made of these.
struct ConvexPiece {
    /// Where a moving piece first touches another. The normal points out of the one that stands still.
    struct Touch {
        Vec2 point;
        Vec2 normal;
        float distance = 0;
    };

    std::array<Vec2, 4> corners;
    int cornerCount = 1;
    float radius = 0;

    static ConvexPiece Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }

    /// The width of the gap between the two; 0 when they overlap.
    float DistanceTo(const ConvexPiece& other) const;
    /// Slides this piece along a unit vector. Pieces that overlap to begin with touch at distance 0.
    std::optional<Touch> Sweep(Vec2 direction, float maxDistance, const ConvexPiece& other) const;
};

} // namespace Engine

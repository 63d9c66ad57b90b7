/*
 * Measures gaps between convex pieces and finds where a sliding one first touches. Both work on
 * the bare corners through Box2D's `b2Distance` and take the radii off afterwards.
 */
#include "platform/physics/ConvexPiece.h"

#include <box2d/b2_distance.h>

namespace Engine {
namespace {

constexpr float TOUCHING_GAP = 1e-4f;
constexpr int MOST_SWEEP_STEPS = 32;

/// The nearest points of the two pieces, their radii apart, with `moved` displaced by `shift`.
b2DistanceOutput NearestPoints(const ConvexPiece& moved, Vec2 shift, const ConvexPiece& still) {
    b2Vec2 corners[2][4];
    for (int i = 0; i < 4; ++i) {
        corners[0][i].Set(moved.corners[i].x + shift.x, moved.corners[i].y + shift.y);
        corners[1][i].Set(still.corners[i].x, still.corners[i].y);
    }
    b2DistanceInput input;
    input.proxyA.Set(corners[0], moved.cornerCount, 0);
    input.proxyB.Set(corners[1], still.cornerCount, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

} // namespace

float ConvexPiece::DistanceTo(const ConvexPiece& other) const {
    return std::max(NearestPoints(*this, {}, other).distance - radius - other.radius, 0.f);
}

std::optional<ConvexPiece::Touch> ConvexPiece::Sweep(Vec2 direction, float maxDistance,
                                                     const ConvexPiece& other) const {
    // Both are convex, so moving up to the line that separates them can never pass the first touch.
    Touch touch{{}, -direction};
    // Circles of radius 1 at x = 0 and x = 5, the first moving right, have a gap of 3. One step of
    // 3 closes it, and the touch is at x = 4.
    for (int step = 0; step < MOST_SWEEP_STEPS && touch.distance <= maxDistance; ++step) {
        const b2DistanceOutput nearest = NearestPoints(*this, direction * touch.distance, other);
        const Vec2 onOther(nearest.pointB.x, nearest.pointB.y);
        const float gap = nearest.distance - radius - other.radius;
        // When the bare shapes meet there is no direction between them, so the last normal stays,
        // at first the reverse of the movement.
        if (nearest.distance > TOUCHING_GAP)
            touch.normal = (Vec2(nearest.pointA.x, nearest.pointA.y) - onOther) / nearest.distance;
        touch.point = onOther + touch.normal * std::min(other.radius, nearest.distance);
        if (gap <= TOUCHING_GAP) return touch;

        // How much of the gap each unit of travel closes. Sliding along the other piece or away
        // from it closes nothing, and the sweep ends without a touch.
        const float closing = -glm::dot(direction, touch.normal);
        if (closing < 1e-6f) break;
        touch.distance += gap / closing;
    }
    return std::nullopt;
}

} // namespace Engine

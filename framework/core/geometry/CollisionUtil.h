#pragma once

#include <cmath>

#include "platform/base/Math.h"

/// Distances and circle hits in the x-y plane. Shapes that only touch do not hit.
namespace Tavrin::CollisionUtil {

inline float Squared(float v) {
    return v * v;
}

inline float DistanceSqr(float x1, float y1, float x2, float y2) {
    return Squared(x1 - x2) + Squared(y1 - y2);
}

inline float DistanceSqr(Engine::Vec3 a, Engine::Vec3 b) {
    return DistanceSqr(a.x, a.y, b.x, b.y);
}

inline float Distance(float x1, float y1, float x2, float y2) {
    return std::sqrt(DistanceSqr(x1, y1, x2, y2));
}

/// The quadrant, 1 to 4 counter-clockwise from +x, of the direction from the first point to the second.
int GetQuadrant(float x1, float y1, float x2, float y2);
int GetQuadrant(Engine::Vec3 a, Engine::Vec3 b);

/// `distSqr` is the square of the two radii's sum.
inline bool IsHitCircleCircle(float x1, float y1, float x2, float y2, float distSqr) {
    return DistanceSqr(x1, y1, x2, y2) < distSqr;
}

inline bool IsHitCircleCircle(Engine::Vec3 a, Engine::Vec3 b, float distSqr) {
    return DistanceSqr(a, b) < distSqr;
}

inline bool IsHitCircleCircle(float x1, float y1, float r1, float x2, float y2, float r2) {
    return IsHitCircleCircle(x1, y1, x2, y2, Squared(r1 + r2));
}

/// Whether the segment from `lp1` to `lp2` enters the circle. A segment without length never does.
bool IsHitLineCircle(Engine::Vec2 lp1, Engine::Vec2 lp2, Engine::Vec2 cp, float cr);

} // namespace Tavrin::CollisionUtil

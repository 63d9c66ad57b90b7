/*
 * Finds directions and segment hits with plain float geometry, leaving the final distance test to
 * the header's circle check.
 */
#include "framework/core/geometry/CollisionUtil.h"

namespace Tavrin::CollisionUtil {

int GetQuadrant(float x1, float y1, float x2, float y2) {
    const float angle = std::atan2(y2 - y1, x2 - x1) * Engine::RAD_TO_DEG;
    // Adding 360 first keeps negative angles in range: -90 becomes 270, which gives quadrant 4.
    return Engine::FloorToInt(std::fmod(angle + 360, 360.f) / 90) + 1;
}

int GetQuadrant(Engine::Vec3 a, Engine::Vec3 b) {
    return GetQuadrant(a.x, a.y, b.x, b.y);
}

bool IsHitLineCircle(Engine::Vec2 lp1, Engine::Vec2 lp2, Engine::Vec2 cp, float cr) {
    if (lp1 == lp2) return false;
    const Engine::Vec2 along = lp2 - lp1;
    // Clamping keeps the closest point on the segment, not on its endless line.
    const float u = Engine::Clamp01(glm::dot(along, cp - lp1) / glm::dot(along, along));
    const Engine::Vec2 closest = lp2 * u + lp1 * (1 - u);
    return IsHitCircleCircle(cp.x, cp.y, closest.x, closest.y, Squared(cr));
}

} // namespace Tavrin::CollisionUtil

#pragma once

#include <limits>

#include "platform/base/Plane.h"

namespace Tavrin::PlaneExtension {

/// Whether the ray meets the plane. `intersectionPos` becomes that point, or zero.
inline bool RayIntersectionPoint(const Engine::Plane& plane, const Engine::Ray& ray, Engine::Vec3& intersectionPos) {
    const std::optional<float> distance = plane.Intersect(ray);
    intersectionPos = distance ? ray.PointAt(*distance) : Engine::Vec3(0);
    return distance.has_value();
}

/// Projects onto the plane through the origin. The normal may have any length; without one, `v` stays as it is.
inline Engine::Vec3 Flattened(Engine::Vec3 v, Engine::Vec3 planeNormal) {
    const float lengthSquared = glm::dot(planeNormal, planeNormal);
    if (lengthSquared < std::numeric_limits<float>::min()) return v;
    return v - planeNormal * glm::dot(v, planeNormal) / lengthSquared;
}

inline Engine::Vec3 FlatX(Engine::Vec3 v) {
    return {0, v.y, v.z};
}

inline Engine::Vec3 FlatY(Engine::Vec3 v) {
    return {v.x, 0, v.z};
}

inline Engine::Vec3 FlatZ(Engine::Vec3 v) {
    return {v.x, v.y, 0};
}

} // namespace Tavrin::PlaneExtension

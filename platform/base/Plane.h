#pragma once

#include <cmath>
#include <optional>

#include "platform/base/Math.h"

namespace Engine {

/// A half-line. Its direction has unit length.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points `p` for which `dot(normal, p) + distance` is 0. Its normal has unit length.
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;

    /// How far along the ray the plane lies; nothing when it is not ahead.
    std::optional<float> Intersect(const Ray& ray) const {
        const float along = -(glm::dot(normal, ray.origin) + distance) / glm::dot(normal, ray.direction);
        return std::isfinite(along) && along > 0 ? std::optional(along) : std::nullopt;
    }
};

} // namespace Engine

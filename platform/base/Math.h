#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Vectors are GLM's and start at zero. X points right, y up and z into the screen; angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159274f;
inline constexpr float DEG_TO_RAD = 0.017453292f;
inline constexpr float RAD_TO_DEG = 57.29578f;

/// To the nearest integer, halves to the even neighbour. Out of range gives the nearest limit, and NaN gives 0.
int RoundToInt(double value);
/// These share the range rule of `RoundToInt`.
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// `value` wrapped into [0, length].
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
bool Approximately(float a, float b);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The angles that `FromEuler` takes, each in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation whose z axis points along `forward` and whose y axis leans toward `up`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// An axis-aligned rectangle, given by its least corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return min() + size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const { return o.x < max().x && x < o.max().x && o.y < max().y && y < o.max().y; }
    /// The common part; of zero size when there is none.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.f; }
    bool Contains(Vec3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), extents)); }
    void Encapsulate(Vec3 point) { *this = FromCorners(glm::min(min(), point), glm::max(max(), point)); }
    bool operator==(const Bounds&) const = default;
};

} // namespace Engine

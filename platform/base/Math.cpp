/*
 * Scalar, vector and rotation helpers that settle the edge cases in one place: zero lengths, equal
 * ends, NaN and rounding at the limits. The integer conversions all end in TruncateToInt, the
 * angle functions build on Repeat or PositiveDegrees, and LookRotation relies on Normalized giving
 * exactly zero for a vector without direction.
 */
#include "platform/base/Math.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float NO_LENGTH = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > NO_LENGTH ? v / length : Vector(0);
}

float PositiveDegrees(double radians) {
    const double degrees = glm::degrees(radians);
    const auto wrapped = float(degrees < 0 ? degrees + 360 : degrees);
    // A tiny negative angle plus 360 can round to 360 as a float, which must become 0 to stay
    // below 360.
    return wrapped >= 360 ? 0 : wrapped + 0.f; // Adding zero drops the sign of -0.
}

} // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting NaN or an out-of-range double to int is undefined, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Floor makes negatives wrap upward: -30 with length 360 gives -30 + 360 = 330. The clamp
    // catches rounding just outside the range.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test keeps a negative step from dividing by a zero distance.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

bool Approximately(float a, float b) {
    // The comparison is strict, so the smallest normal float is the floor that lets 0 equal 0.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DEG_TO_RAD;
    const Quat roll = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    const float x = PositiveDegrees(std::asin(sinX));
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    if (std::abs(sinX) > 0.9999999) return {x, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, PositiveDegrees(std::atan2(m[2][0], m[2][2])), PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    const Vec3 x = Normalized(glm::cross(up, z));
    // Forward is parallel to up, so no sideways axis exists; take the shortest turn from z to
    // forward instead.
    if (x == Vec3(0)) return {Vec3(0, 0, 1), z};
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 least = glm::max(min(), other.min());
    // Raising the upper corner to at least the lower one turns a gap into zero size rather than a
    // negative one.
    return FromCorners(least, glm::max(least, glm::min(max(), other.max())));
}

} // namespace Engine

#pragma once

#include <string>

#include "platform/base/Math.h"

namespace Tavrin {

/// An affine transform of the plane. Points are columns, and `mRC` is row R, column C. A product reads from left to
/// right: `a * b` applies `a` first.
struct Matrix3x3 {
    float m00 = 0, m01 = 0, m02 = 0;
    float m10 = 0, m11 = 0, m12 = 0;
    float m20 = 0, m21 = 0, m22 = 0;

    static Matrix3x3 identity() { return CreateScale({1, 1}); }
    static Matrix3x3 CreateTranslation(Engine::Vec2 translation);
    /// Counter-clockwise, in degrees.
    static Matrix3x3 CreateRotation(float rotation);
    static Matrix3x3 CreateScale(Engine::Vec2 scale);
    /// Scales, then rotates, then translates.
    static Matrix3x3 CreateTRS(Engine::Vec2 translation, float rotation, Engine::Vec2 scale);

    static Matrix3x3 MultiplyMatrix3x3(const Matrix3x3& m1, const Matrix3x3& m2);
    static Engine::Vec2 MultiplyVector2(const Matrix3x3& m, Engine::Vec2 v);
    /// Leaves z as it is.
    static Engine::Vec3 MultiplyVector3(const Matrix3x3& m, Engine::Vec3 v);

    float GetDeterminant() const;
    /// Throws `std::domain_error` when the determinant is 0.
    Matrix3x3 Invert() const;
    Matrix3x3 Transpose() const { return {m00, m10, m20, m01, m11, m21, m02, m12, m22}; }
    std::string ToString() const;

    Matrix3x3 operator*(const Matrix3x3& next) const { return MultiplyMatrix3x3(*this, next); }
    Engine::Vec2 operator*(Engine::Vec2 v) const { return MultiplyVector2(*this, v); }
    Engine::Vec3 operator*(Engine::Vec3 v) const { return MultiplyVector3(*this, v); }
    bool operator==(const Matrix3x3&) const = default;
};

} // namespace Tavrin

/*
 * Builds, combines and applies plane transforms stored row by row. Products, determinants and
 * inverses go through GLM, so `ToGlm` and `FromGlm` must stay exact mirrors of each other.
 */
#include "framework/core/geometry/Matrix3x3.h"

#include <cmath>
#include <stdexcept>

#include "platform/base/text/Format.h"

namespace Tavrin {

using Engine::Vec2;

namespace {

// GLM lists a matrix column by column.
glm::mat3 ToGlm(const Matrix3x3& m) {
    return {m.m00, m.m10, m.m20, m.m01, m.m11, m.m21, m.m02, m.m12, m.m22};
}

// GLM indexes [column][row], so m01 is read from m[1][0].
Matrix3x3 FromGlm(const glm::mat3& m) {
    return {m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]};
}

} // namespace

Matrix3x3 Matrix3x3::CreateTranslation(Vec2 translation) {
    return {1, 0, translation.x, 0, 1, translation.y, 0, 0, 1};
}

Matrix3x3 Matrix3x3::CreateRotation(float rotation) {
    return CreateTRS({0, 0}, rotation, {1, 1});
}

Matrix3x3 Matrix3x3::CreateScale(Vec2 scale) {
    return {scale.x, 0, 0, 0, scale.y, 0, 0, 0, 1};
}

Matrix3x3 Matrix3x3::CreateTRS(Vec2 translation, float rotation, Vec2 scale) {
    const float c = std::cos(rotation * Engine::DEG_TO_RAD), s = std::sin(rotation * Engine::DEG_TO_RAD);
    // The scale factors multiply the columns of the rotation, which is why scaling happens before
    // turning.
    return {scale.x * c, -s * scale.y, translation.x, scale.x * s, scale.y * c, translation.y, 0, 0, 1};
}

Matrix3x3 Matrix3x3::MultiplyMatrix3x3(const Matrix3x3& m1, const Matrix3x3& m2) {
    // GLM applies the right-hand factor first, so the operands are swapped to make m1 act first.
    // Moving by (1, 0) and then doubling takes (1, 0) to (4, 0).
    return FromGlm(ToGlm(m2) * ToGlm(m1));
}

Vec2 Matrix3x3::MultiplyVector2(const Matrix3x3& m, Vec2 v) {
    // The bottom row is not read, since an affine transform keeps it at 0, 0, 1.
    return {m.m00 * v.x + m.m01 * v.y + m.m02, m.m10 * v.x + m.m11 * v.y + m.m12};
}

Engine::Vec3 Matrix3x3::MultiplyVector3(const Matrix3x3& m, Engine::Vec3 v) {
    return {MultiplyVector2(m, Vec2(v)), v.z};
}

float Matrix3x3::GetDeterminant() const {
    return glm::determinant(ToGlm(*this));
}

Matrix3x3 Matrix3x3::Invert() const {
    // Only an exact 0 is refused; a tiny determinant still gives an inverse, with very large
    // entries.
    if (GetDeterminant() == 0) throw std::domain_error("Can't invert matrix with determinant 0");
    return FromGlm(glm::inverse(ToGlm(*this)));
}

std::string Matrix3x3::ToString() const {
    return Engine::Format(
        "[Matrix3x3: det={9} m00={0}, m01={1}, m02={2}, m10={3}, m11={4}, m12={5}, m20={6}, m21={7}, m22={8}]", m00,
        m01, m02, m10, m11, m12, m20, m21, m22, GetDeterminant());
}

} // namespace Tavrin

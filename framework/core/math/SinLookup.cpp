/*
 * Folds an angle into one turn, then by symmetry into the first quadrant, and reads its sine from
 * the table. Cosine uses the same table, tangent divides the two, and the radian forms convert to
 * degrees first. The table is filled during start-up, so static initializers elsewhere must not
 * count on it.
 */
#include "framework/core/math/SinLookup.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/base/Math.h"

namespace Tavrin::SinLookup {

const std::array<float, 9001> SIN90 = [] {
    std::array<float, 9001> table;
    for (size_t k = 0; k < table.size(); ++k)
        table[k] = float(std::floor(std::sin(double(k) / 100 * std::numbers::pi / 180) * 1e6) / 1e6);
    return table;
}();

namespace {

/// The sine of an angle of the first quadrant.
float QuadrantSine(float deg) {
    // The cast cuts, so the half rounds to the nearest entry; 90 degrees gives 9000, the last one.
    return SIN90[size_t(deg * 100 + 0.5f)];
}

float WithinOneTurn(float deg) {
    // Two added turns lift -90 to 630, which leaves 270. The negated test below also catches NaN.
    const float angle = std::fmod(deg + 720, 360.f);
    if (!(angle >= 0)) throw std::out_of_range("The angle lies outside the sine table");
    return angle;
}

} // namespace

float Sin(float deg) {
    const float a = WithinOneTurn(deg);
    if (a <= 180) return QuadrantSine(a <= 90 ? a : 180 - a);
    return -QuadrantSine(a <= 270 ? a - 180 : 360 - a);
}

float Cos(float deg) {
    const float a = WithinOneTurn(deg);
    if (a <= 90) return QuadrantSine(90 - a);
    if (a <= 270) return -QuadrantSine(a <= 180 ? a - 90 : 270 - a);
    return QuadrantSine(a - 270);
}

float Tan(float deg) {
    float a = WithinOneTurn(deg);
    if (std::floor(a) == 90 || std::floor(a) == 270) a = std::floor(a * 100) * 0.01f;
    return Sin(a) / Cos(a);
}

float SinWithRadian(float radian) {
    return Sin(radian * Engine::RAD_TO_DEG);
}

float CosWithRadian(float radian) {
    return Cos(radian * Engine::RAD_TO_DEG);
}

float TanWithRadian(float radian) {
    return Tan(radian * Engine::RAD_TO_DEG);
}

} // namespace Tavrin::SinLookup

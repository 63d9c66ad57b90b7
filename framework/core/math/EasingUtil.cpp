/*
 * Builds the easing equations, spring steps and Bézier curves. Apart from Linear and Punch, an
 * equation is a shape, a curve of one number, that the macros call with t / d, multiply by c and
 * shift by b. Templates mirror a shape or join two at the half, so one start curve can yield all
 * four forms of a family. The SpringLerp overloads share one fraction and differ in how they blend
 * with it. No state is kept between calls.
 */
#include "framework/core/math/EasingUtil.h"

#include <cmath>

#include "framework/core/math/SinLookup.h"

namespace Tavrin::EasingUtil {

using Engine::Vec3;

namespace {

constexpr float FULL_TURN = 2 * Engine::PI;

/// A curve from (0, 0) to (1, 1).
using Shape = float(float);

/// The same curve, run from its other end.
template <Shape shape>
float Mirrored(float s) {
    return 1 - shape(1 - s);
}

/// One curve for each half of the time and of the way.
template <Shape first, Shape second>
float Halves(float s) {
    // At s = 0.75 the second curve gets 0.5, and its result is halved and lifted by 0.5. With
    // Power<2> mirrored that is 0.75 / 2 + 0.5 = 0.875.
    return s < 0.5f ? first(2 * s) / 2 : second(2 * s - 1) / 2 + 0.5f;
}

template <Shape shape>
float ThereAndMirrored(float s) {
    return Halves<shape, Mirrored<shape>>(s);
}

template <int exponent>
float Power(float s) {
    float power = s;
    for (int i = 1; i < exponent; ++i) power *= s;
    return power;
}

float SineStart(float s) {
    return 1 - SinLookup::CosWithRadian(s * PI_HALF);
}

float SineEnd(float s) {
    return SinLookup::SinWithRadian(s * PI_HALF);
}

float SineWave(float s) {
    return (1 - SinLookup::CosWithRadian(s * Engine::PI)) / 2;
}

float Exponential(float s) {
    // Exactly 1 at s = 1, but 2^-10, about 0.001, at s = 0.
    return std::exp2(10 * (s - 1));
}

float Circular(float s) {
    return 1 - std::sqrt(1 - s * s);
}

float Backing(float s) {
    return s * s * (2.70158f * s - 1.70158f);
}

// Halves cuts this curve's dip of about 0.2 to 0.1, which is as deep as the dip of Backing at full
// size.
float BackingFar(float s) {
    return s * s * (3.5949094f * s - 2.5949094f);
}

float Bouncing(float s) {
    // Four parabolas of one curvature, each reaching 1 where it meets the next. Changing one
    // constant alone tears the curve at a joint.
    const auto arc = [s](float peak, float height) { return 7.5625f * (s - peak) * (s - peak) + height; };
    if (s < 0.36363637f) return arc(0, 0);
    if (s < 0.72727275f) return arc(0.54545456f, 0.75f);
    if (s < 0.90909094f) return arc(0.8181818f, 0.9375f);
    return arc(0.95454544f, 0.984375f);
}

/// The elastic wave's period, as a share of the duration. Over both ends it is half as long again, in single
/// precision: 0.45000002.
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float ELASTIC_BOTH_ENDS_PERIOD = ELASTIC_PERIOD * 1.5f;

float ElasticWave(float s, float period) {
    // The quarter period makes this a negated cosine, which is -1 at s = 0 and the same for s and
    // -s. That is why DyingDown starts at 0 and WindingUp mirrors it.
    return std::sin((s - period / 4) * FULL_TURN / period);
}

template <const float& period>
float WindingUp(float s) {
    return s == 1 ? 1 : -Exponential(s) * ElasticWave(s - 1, period);
}

template <const float& period>
float DyingDown(float s) {
    return s == 1 ? 1 : std::exp2(-10 * s) * ElasticWave(s, period) + 1;
}

float ElasticBothEnds(float s) {
    return Halves<WindingUp<ELASTIC_BOTH_ENDS_PERIOD>, DyingDown<ELASTIC_BOTH_ENDS_PERIOD>>(s);
}

} // namespace

// clang-format off
#define EQUATION(Name, ...) \
    float Name(float t, float b, float c, float d) { return c * __VA_ARGS__(t / d) + b; }
// Halves<end, start> holds a comma that the preprocessor takes for a separator, so EQUATION has to
// be variadic to put the shape together again.
#define FAMILY(Name, start, end, both) \
    EQUATION(Name##In, start)          \
    EQUATION(Name##Out, end)           \
    EQUATION(Name##InOut, both)        \
    EQUATION(Name##OutIn, Halves<end, start>)
#define SYMMETRIC_FAMILY(Name, start) FAMILY(Name, start, Mirrored<start>, ThereAndMirrored<start>)

SYMMETRIC_FAMILY(Quad, Power<2>)
SYMMETRIC_FAMILY(Cubic, Power<3>)
SYMMETRIC_FAMILY(Quart, Power<4>)
SYMMETRIC_FAMILY(Quint, Power<5>)
SYMMETRIC_FAMILY(Expo, Exponential)
SYMMETRIC_FAMILY(Circ, Circular)
FAMILY(Sine, SineStart, SineEnd, SineWave)
FAMILY(Back, Backing, Mirrored<Backing>, ThereAndMirrored<BackingFar>)
FAMILY(Bounce, Mirrored<Bouncing>, Bouncing, ThereAndMirrored<Mirrored<Bouncing>>)
FAMILY(Elastic, WindingUp<ELASTIC_PERIOD>, DyingDown<ELASTIC_PERIOD>, ElasticBothEnds)
// clang-format on

float Linear(float t, float b, float c, float d) {
    return c * t / d + b;
}

float Punch(float t, float, float c, float d) {
    const float s = t / d;
    // At s = 1 the wave would still be about 0.0008 of c away from 1, so both ends are pinned.
    if (s == 0 || s == 1) return 1;
    return 1 + c * std::exp2(-10 * s) * SinLookup::SinWithRadian(s * FULL_TURN / 0.3f);
}

float SpringLerp(float strength, float deltaTime) {
    const float step = Engine::Clamp01(strength * 0.001f);
    float fraction = 0;
    // Each millisecond closes the share `step` of the gap that is left. A strength of 100 gives a
    // step of 0.1, so two milliseconds give 0.1 + 0.1 * 0.9 = 0.19. A time that rounds to 0 moves
    // nothing.
    for (int left = Engine::RoundToInt(deltaTime * 1000); left > 0; --left) fraction += step * (1 - fraction);
    return fraction;
}

float SpringLerp(float from, float to, float strength, float deltaTime) {
    return Engine::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float deltaTime) {
    return Engine::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Engine::Quat SpringLerp(Engine::Quat from, Engine::Quat to, float strength, float deltaTime) {
    return glm::slerp(from, to, Engine::Clamp01(SpringLerp(strength, deltaTime)));
}

Vec3 Bezier2(Vec3 p1, Vec3 p2, Vec3 c1, float t) {
    return (1 - t) * (1 - t) * p1 + 2 * t * (1 - t) * c1 + t * t * p2;
}

Vec3 Bezier3(Vec3 p1, Vec3 p2, Vec3 c1, Vec3 c2, float t) {
    return p1 + t * (3.f * (c1 - p1) + t * (3.f * (p1 - 2.f * c1 + c2) + t * (p2 - p1 + 3.f * c1 - 3.f * c2)));
}

} // namespace Tavrin::EasingUtil

/*
 * Draws random numbers and answers small questions about directions, angles and jumps. The casual
 * draws all go through the one generator of rnd(), so each draw shifts the results of later ones.
 * SeedRandomRange instead steps a short arithmetic sequence whose whole state is the variable
 * `seed`. The direction helpers share the index order set in MoveByDirectionIndex, and the angle
 * helpers work by remainders of 360.
 */
#include "framework/core/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/core/random/Draws.h"
#include "framework/core/random/SeededRandom.h"
#include "platform/base/Random.h"

namespace Tavrin::MathUtil {

using Engine::Vec3;

namespace {

constexpr int SEQUENCE_PERIOD = 233280;

/// The signed turn from `from` to `to`, in [-180, 180).
float SignedOffset(float from, float to) {
    // fmod keeps the sign of its dividend, so 360 is added and a second remainder taken before 180
    // comes off again. From 350 to 10 this runs -160, 200, 20.
    return std::fmod(std::fmod(to - from + 180, 360.f) + 360, 360.f) - 180;
}

} // namespace

SeededRandom& rnd() {
    static SeededRandom generator(Engine::Random::NextSeed());
    return generator;
}

float Random() {
    return float(rnd().NextDouble());
}

int Random(int max) {
    return rnd().Next(0, max);
}

bool RandomBool() {
    return RandomRange(0, 1) == 1;
}

bool RandomBool(float prob) {
    // Without the first test a draw of exactly 0 would pass a chance of 0. It also leaves the
    // generator untouched for such a chance.
    return prob > 0 && rnd().NextDouble() <= prob;
}

int RandomPN() {
    return RandomBool() ? 1 : -1;
}

int RandomChoice(std::span<const int> nums) {
    return Draws::At(nums, Random(int(nums.size())));
}

int RandomChoice(std::span<const int> weight, int max) {
    return Draws::WeightedIndex(weight, RandomRange(0, max));
}

int RandomRange(int max) {
    return RandomRange(0, max);
}

int RandomRange(int min, int max) {
    // The upper bound of Next is excluded, hence the 1. It is added in 64 bits because the largest
    // int would overflow.
    return min == max ? min : rnd().Next(std::min(min, max), int64_t(std::max(min, max)) + 1);
}

int RandomRange(int min1, int max1, int min2, int max2) {
    // Draws along both ranges laid end to end, then jumps the gap. For 1 to 3 and 7 to 9 the draw
    // runs from 1 to 5, where 4 becomes 8 and 5 becomes 9.
    return Draws::SkipGap(min1 + RandomRange(0, (max1 - min1) + (max2 - min2)), max1, min2);
}

float RandomRangeFloat(float max) {
    return RandomRangeFloat(0, max);
}

float RandomRangeFloat(float min, float max) {
    return min == max ? min : Uniform(std::min(min, max), std::max(min, max));
}

float RandomRangeFloat(float min1, float max1, float min2, float max2) {
    return Draws::SkipGap(min1 + (max1 - min1 + max2 - min2) * Random(), max1, min2);
}

float Uniform(float min, float max) {
    return (max - min) * Random() + min;
}

float Triangular(float min, float max, float center) {
    return Triangular(Random(), min, max, center);
}

float Triangular(float p, float min, float max, float center) {
    // Inverts the cumulative distribution, which has one formula on each side of the peak. For 0
    // to 4 with the peak at 1, the left side holds a share of 0.25, and both formulas give 1
    // there.
    if (p <= (center - min) / (max - min)) return min + std::sqrt((max - min) * (center - min) * p);
    return max - std::sqrt((max - min) * (max - center) * (1 - p));
}

int TriangularRandomRange(int min, int max, float center, float tmin, float tmax) {
    const float value = Triangular(tmin, tmax, center) * Draws::CountBetween(min, max) + float(min);
    return std::min(Engine::FloorToInt(value), std::max(min, max));
}

int SeedRandomRange(int max) {
    return SeedRandomRange(0, max);
}

int SeedRandomRange(int min, int max) {
    // The product can reach 233279 * 9301, which no int holds, so it is formed in 64 bits. A seed
    // of 6 becomes 105103. The state steps before it is mapped, so a given seed is not itself the
    // first number.
    MathUtil::seed = int((int64_t(MathUtil::seed) * 9301 + 49297) % SEQUENCE_PERIOD);
    const float offset = std::floor(float(MathUtil::seed) / SEQUENCE_PERIOD * Draws::CountBetween(min, max));
    return int(std::min<int64_t>(min + int64_t(offset), std::max(min, max)));
}

int SeedRandomRange(int min, int max, int seed) {
    MathUtil::seed = seed;
    return SeedRandomRange(min, max);
}

int AddDirectionIndex(int currDir, int offset) {
    // The 8 keeps the sum from going negative for sums down to -8, as % would keep the sign.
    // Direction 0 with offset -1 gives 7 % 4 = 3.
    return (currDir + offset + 8) % 4;
}

Vec3 MoveByDirectionIndex(int currDir, float dist) {
    switch (currDir) {
        case 0: return {0, 0, -dist};
        case 1: return {-dist, 0, 0};
        case 2: return {0, 0, dist};
        case 3: return {dist, 0, 0};
        default: return {};
    }
}

Vec3 MoveByDirectionIndex(int currDir, Vec3 from, float dist) {
    return from + MoveByDirectionIndex(currDir, dist);
}

bool IsPast(int dirIndex, Vec3 pos, Vec3 target) {
    // Measures how far `pos` lies beyond `target` along the direction. Being level with it does
    // not count, and an unknown index gives a zero vector and so false.
    return glm::dot(pos - target, MoveByDirectionIndex(dirIndex, 1)) > 0;
}

Vec3 CalcPostionOnCircle(float radius, float deg, float cx, float cy) {
    const float angle = deg * Engine::DEG_TO_RAD;
    return {cx + radius * std::cos(angle), cy + radius * std::sin(angle), 0};
}

float ToPositiveAngle(float angle) {
    const float rest = std::fmod(angle, 360.f);
    if (rest == 0) return angle > 0 ? 360 : 0;
    return rest < 0 ? rest + 360 : rest;
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // Rounding can push the quotient just past 1, where acos would give NaN, so it is clamped.
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * Engine::RAD_TO_DEG;
}

float AngleY(Vec3 v1, Vec3 v2) {
    return Angle(v1, {v1.x, v2.y, v1.z});
}

float BetweeenAngle(float a, float b) {
    const float difference = std::abs(a - b);
    return std::min(difference, 360 - difference);
}

bool IsAngleBetween(float x, float a, float b) {
    const float toA = SignedOffset(x, a), toB = SignedOffset(x, b);
    // Opposite signs put `x` between the two, but on either arc. The spread tells which: for 350
    // and 10, x = 0 gives -10 and 10, a spread of 20, while x = 180 gives 170 and -170, a spread
    // of 340.
    return toA * toB < 0 && std::abs(toA - toB) < 180;
}

float RoundToNearest(float v, float roundToNearest) {
    return std::nearbyint(v / roundToNearest) * roundToNearest;
}

bool IsSame(float a, float b, float threshold) {
    return std::abs(a - b) <= threshold;
}

bool IsSame(Vec3 a, Vec3 b, float threshold) {
    return IsSame(a.x, b.x, threshold) && IsSame(a.y, b.y, threshold) && IsSame(a.z, b.z, threshold);
}

float CalcJumpDistance(float velocityX, float velocityY, float gravity) {
    const float rise = velocityY / gravity;
    const float height = velocityY * rise - 0.5f * gravity * rise * rise;
    return (rise + std::sqrt(2 * height / gravity)) * velocityX;
}

std::vector<Vec3> GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length, Vec3 initialPos) {
    std::vector<Vec3> points;
    for (int i = 0; i < length; ++i) {
        // The lower limit of 1 keeps a single point from dividing by zero; it lands on
        // `initialPos`.
        const float s = float(i) / float(std::max(length - 1, 1));
        points.push_back(initialPos + Vec3(velocityX * s, velocityY * s - 0.5f * gravity * s * s, 0));
    }
    return points;
}

} // namespace Tavrin::MathUtil

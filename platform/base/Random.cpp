/*
 * Every draw comes from one shared generator, so a seed fixes the whole sequence and an added or
 * removed draw shifts all later results.
 */
#include "platform/base/Random.h"

#include <random>

namespace Engine::Random {
namespace {

// The standard distributions differ between libraries, so only the raw draws are used.
std::mt19937& generator() {
    static std::mt19937 instance;
    return instance;
}

} // namespace

void Seed(uint32_t seed) {
    generator().seed(seed);
}

int32_t NextSeed() {
    // Dropping one bit keeps the seed from being negative.
    return int32_t(generator()() >> 1);
}

int Range(int min, int max) {
    const int64_t span = int64_t(max) - min;
    if (span == 0) return min;
    const auto offset = int64_t(generator()() % uint64_t(std::abs(span)));
    // The second bound is excluded in either direction: Range(5, 2) has span -3 and gives 5, 4 or
    // 3.
    return int(span > 0 ? min + offset : min - offset);
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Value() {
    // A float holds 24 bits exactly, and both 0 and 1 can occur.
    return float(generator()() >> 8) / float(0xFFFFFF);
}

Vec2 InsideUnitCircle() {
    const float angle = Range(0.f, 2 * PI);
    // The square root spreads points evenly over the area instead of crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

} // namespace Engine::Random

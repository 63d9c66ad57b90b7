/*
 * Seeds and advances the xorshift state; seeding clears the old words first, so equal seeds give
 * equal sequences.
 */
#include "framework/core/random/Xor128.h"

#include "platform/base/Random.h"
#include "platform/base/text/Text.h"

namespace Tavrin {
namespace {

constexpr int WARM_UP_STEPS = 64;
constexpr int RANDOM_SEED_LETTERS = 8;

} // namespace

uint32_t Xor128::Seed_(std::string_view seed) {
    uint32_t value = 0;
    for (int i = 0; seed.empty() && i < RANDOM_SEED_LETTERS; ++i) value ^= Engine::Random::Range('A', 'Z' + 1);
    for (char16_t unit : Engine::Text::ToUtf16(seed)) value ^= unit;
    return value;
}

void Xor128::Seed(uint32_t seed) {
    Reset();
    x = seed;
    // The other words start at 0, so seed 1 would draw 2057 / 2^32 four times running; these steps
    // spread its bits first.
    for (int i = 0; i < WARM_UP_STEPS; ++i) Next();
}

float Xor128::Next() {
    const uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w ^= (w >> 19) ^ t ^ (t >> 8);
    return float(w) * 0x1p-32f;
}

} // namespace Tavrin

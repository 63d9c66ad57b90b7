/*
 * Adapts the standard library's 32-bit Mersenne Twister to the generator interface.
 */
#pragma once

#include <random>

#include "framework/core/random/IRandomNumberGenerator.h"

namespace Tavrin {

/// MT19937, scaled to the unit range.
class MersenneTwister final : public IRandomNumberGenerator {
public:
    explicit MersenneTwister(int seed = 1) : mt(uint32_t(seed)) {}
    explicit MersenneTwister(std::string_view seed) { Seed(seed); }

    using IRandomNumberGenerator::Seed;
    void Seed(uint32_t seed) override { mt.seed(seed); }
    // A float keeps 24 significant bits, so 4294967295 rounds to 2^32 and the draw becomes exactly
    // 1.
    float Next() override { return float(mt()) * 0x1p-32f; }

private:
    std::mt19937 mt;
};

} // namespace Tavrin

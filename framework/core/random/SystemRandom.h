/*
 * Adapts `SeededRandom` to the generator interface by scaling its 31-bit integers to floats.
 */
#pragma once

#include "framework/core/random/IRandomNumberGenerator.h"
#include "framework/core/random/SeededRandom.h"

namespace Tavrin {

/// Draws from a general-purpose generator of its own.
class SystemRandom final : public IRandomNumberGenerator {
public:
    explicit SystemRandom(int seed = 1) : rng(seed) {}
    // Delegates first because `rng` has no default constructor; the seed taken from the text then
    // replaces that state.
    explicit SystemRandom(std::string_view seed) : SystemRandom() { Seed(seed); }

    using IRandomNumberGenerator::Seed;
    void Seed(uint32_t seed) override { rng = SeededRandom(int32_t(seed)); }
    float Next() override { return float(rng.Next()) * 0x1p-31f; }

private:
    SeededRandom rng;
};

} // namespace Tavrin

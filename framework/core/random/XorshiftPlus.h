#pragma once

#include "framework/core/random/IRandomNumberGenerator.h"

namespace Tavrin {

/// Xorshift128+ on two 64-bit words. Seeding multiplies the state, so only a new generator repeats a seed's sequence.
class XorshiftPlus final : public IRandomNumberGenerator {
public:
    XorshiftPlus() = default;
    explicit XorshiftPlus(int seed) { Seed(uint32_t(seed)); }
    explicit XorshiftPlus(std::string_view seed) { Seed(seed); }

    using IRandomNumberGenerator::Seed;
    void Seed(uint32_t seed) override {
        A *= seed ? seed : 1;
        B *= seed ? seed : 1;
    }

    float Next() override {
        const uint64_t s1 = A ^ (A << 23), s0 = B;
        A = s0;
        B = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
        return float(B + s0) * 0x1p-64f;
    }

private:
    uint64_t A = 181353, B = 7;
};

} // namespace Tavrin

#pragma once

#include "framework/core/random/IRandomNumberGenerator.h"

namespace Tavrin {

/// Xorshift on four 32-bit words. Seeded with 0, it draws 0 for ever.
class Xor128 final : public IRandomNumberGenerator {
public:
    Xor128() = default;
    explicit Xor128(int seed) { Seed(uint32_t(seed)); }
    explicit Xor128(std::string_view seed) { Seed(seed); }

    /// The XOR of the text's UTF-16 units. An empty text is replaced by eight random capitals first.
    static uint32_t Seed_(std::string_view seed);

    void Seed(uint32_t seed) override;
    void Seed(std::string_view seed) override { Seed(Seed_(seed)); }
    float Next() override;
    void Reset() { x = y = z = w = 0; }

private:
    uint32_t x = 0xD2A0016A, y = 0x82C0C9C1, z = 0xE232AA40, w = 0x19A6753B;
};

} // namespace Tavrin

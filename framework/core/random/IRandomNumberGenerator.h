#pragma once

#include <cstdint>
#include <string_view>

namespace Tavrin {

/// A source of unit draws whose sequence is fixed by its seed.
class IRandomNumberGenerator {
public:
    virtual ~IRandomNumberGenerator() = default;

    virtual void Seed(uint32_t seed) = 0;
    /// Unless overridden, seeds with the first four bytes of the text's SHA-1 digest, little-endian.
    virtual void Seed(std::string_view seed);
    /// In [0, 1]: rounding to a float can reach 1.
    virtual float Next() = 0;
};

} // namespace Tavrin

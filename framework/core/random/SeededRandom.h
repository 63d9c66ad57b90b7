#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>

namespace Tavrin {

/// A general-purpose generator. It avoids the standard distributions, so a seed gives the same draws everywhere.
class SeededRandom {
public:
    explicit SeededRandom(int32_t seed) : engine(uint32_t(seed)) {}

    /// In [0, 2^31).
    int Next() { return int(engine() >> 33); }
    /// In [min, end); `min` when they are equal. Throws `std::out_of_range` when `end` is less.
    int Next(int min, int64_t end) {
        if (end < min) throw std::out_of_range("The range to draw from is reversed");
        return end == min ? min : int(min + int64_t(engine() % uint64_t(end - min)));
    }
    /// In [0, 1).
    double NextDouble() { return double(engine() >> 11) * 0x1p-53; }

private:
    std::mt19937_64 engine;
};

} // namespace Tavrin

#pragma once

#include <cstdint>
#include <span>

/// Turns a draw into a result, whichever generator it came from.
namespace Tavrin::Draws {

/// How many integers lie from `min` to `max`.
inline float CountBetween(int min, int max) {
    return float(int64_t(max) - min + 1);
}

/// Carries a value that ran past the end of one range over into the next.
template <class T>
T SkipGap(T value, T max1, T min2) {
    return value > max1 ? value + (min2 - max1) : value;
}

/// Throws `std::out_of_range` for an index outside `nums`.
int At(std::span<const int> nums, int index);

/// The first index at which the positive weights add up to more than `draw`, or else the last of them. Throws
/// `std::out_of_range` when no weight is positive.
int WeightedIndex(std::span<const int> weight, int draw);

} // namespace Tavrin::Draws

#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/core/collections/DenseArray.h"
#include "platform/base/Math.h"

/// Builds filled lists, runs of numbers and grids. A negative length throws `std::length_error`, except in `Populate`.
namespace Tavrin::ListUtil {

template <class T>
std::vector<T> PopulateArray(int length, const T& value) {
    return std::vector<T>(size_t(length), value);
}

template <class T>
std::vector<T> Populate(int length, const T& value) {
    return PopulateArray(std::max(length, 0), value);
}

/// `length` parts that add up to `value` and differ by one at most, the larger ones first.
std::vector<int> SplitValues(int length, int value);

/// `length` values from `start` on. Giving `except`, even an empty one, drops its values and every repeat.
std::vector<int> NumericArray(int length, int start = 0, int step = 1,
                              const std::optional<std::vector<int>>& except = std::nullopt);
inline std::vector<int> NumericList(int length, int start = 0, int step = 1,
                                    const std::optional<std::vector<int>>& except = std::nullopt) {
    return NumericArray(length, start, step, except);
}

template <class T>
DenseArray<T> CreateArray2D(int cols, int rows, const T& value) {
    return DenseArray<T>(cols, rows, value);
}

/// The points of a rectangle around (0, 0), spiralling outwards counter-clockwise.
std::vector<Engine::Vec2i> CreateSpiralPoints(int w, int h);

} // namespace Tavrin::ListUtil

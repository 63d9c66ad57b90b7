#pragma once

#include <stdexcept>

#include "framework/core/collections/DenseArray.h"
#include "platform/base/Log.h"
#include "platform/base/text/Format.h"

/// Reshapes grids into new ones. Row 0 is at the top, and a positive rotation is clockwise.
namespace Tavrin::ArrayExtension {

/// A grid of the same size whose cell (r, c) is `cell(r, c)`.
template <class T, class Cell>
DenseArray<T> Rearranged(const DenseArray<T>& grid, Cell cell) {
    DenseArray<T> result = grid;
    for (int c = 0; c < grid.cols(); ++c)
        for (int r = 0; r < grid.rows(); ++r) result(r, c) = cell(r, c);
    return result;
}

/// Surrounds the grid with a border of `value`.
template <class T>
DenseArray<T> ExpandArray2D(const DenseArray<T>& grids, int expand, const std::type_identity_t<T>& value) {
    if (expand < 0) throw std::out_of_range("expand");
    DenseArray<T> result(grids.cols() + 2 * expand, grids.rows() + 2 * expand, value);
    for (int c = 0; c < grids.cols(); ++c)
        for (int r = 0; r < grids.rows(); ++r) result(r + expand, c + expand) = grids(r, c);
    return result;
}

template <class T>
DenseArray<T> FlipH(const DenseArray<T>& list) {
    return Rearranged(list, [&](int r, int c) { return list(r, list.cols() - 1 - c); });
}

template <class T>
DenseArray<T> FlipV(const DenseArray<T>& list) {
    return Rearranged(list, [&](int r, int c) { return list(list.rows() - 1 - r, c); });
}

/// The rotations throw `std::out_of_range` for a grid that is not square.
template <class T>
DenseArray<T> Rotate90(const DenseArray<T>& list) {
    if (list.rows() != list.cols() && (list.rows() > 1 || list.cols() > 1))
        throw std::out_of_range("Only a square grid can be rotated");
    return Rearranged(list, [&](int r, int c) { return list(list.rows() - 1 - c, r); });
}

template <class T>
DenseArray<T> Rotate180(const DenseArray<T>& list) {
    return Rotate90(Rotate90(list));
}

template <class T>
DenseArray<T> Rotate270(const DenseArray<T>& list) {
    return Rotate90(Rotate180(list));
}

/// Takes multiples of 90 from -720 up. Any other angle leaves the grid as it is.
template <class T>
DenseArray<T> Rotate(const DenseArray<T>& list, int deg = 90) {
    const int turn = int((deg + 720LL) % 360);
    if (turn % 90 != 0)
        Engine::Log::Error(Engine::Format("Invalid input `deg={0}`; degrees must be a multiple of 90", turn));
    return turn == 90 ? Rotate90(list) : turn == 180 ? Rotate180(list) : turn == 270 ? Rotate270(list) : list;
}

} // namespace Tavrin::ArrayExtension

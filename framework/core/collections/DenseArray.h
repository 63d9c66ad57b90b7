#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Tavrin {

/// A grid of fixed size, kept in one block column after column. Cells are addressed (row, column); the flat index and
/// iteration follow the block. Only `SetRow` and `SetColumn` check their index.
template <class T>
class DenseArray {
public:
    DenseArray() = default;
    DenseArray(int cols, int rows, const T& value = T()) : colCount(cols), rowCount(rows) {
        if (cols < 0 || rows < 0) throw std::length_error("A grid cannot have a negative size");
        data.assign(size_t(cols) * size_t(rows), value);
    }

    /// From its rows, which must be equally long.
    static DenseArray FromRows(const std::vector<std::vector<T>>& source) {
        DenseArray grid(source.empty() ? 0 : int(source[0].size()), int(source.size()));
        for (int row = 0; row < grid.rows(); ++row) {
            if (int(source[row].size()) != grid.cols()) throw std::invalid_argument("The rows differ in length");
            grid.SetRow(row, source[row]);
        }
        return grid;
    }

    int cols() const { return colCount; }
    int rows() const { return rowCount; }
    int length() const { return int(data.size()); }
    /// Where each column begins in the flat order.
    std::vector<int> columnIndexes() const {
        std::vector<int> starts;
        for (int column = 0; column < colCount; ++column) starts.push_back(rowCount * column);
        return starts;
    }

    decltype(auto) operator()(int row, int column) { return data[row + rowCount * column]; }
    decltype(auto) operator()(int row, int column) const { return data[row + rowCount * column]; }
    decltype(auto) operator[](int i) { return data[i]; }
    decltype(auto) operator[](int i) const { return data[i]; }

    std::vector<T> GetRow(int row) const {
        std::vector<T> items;
        for (int column = 0; column < colCount; ++column) items.push_back((*this)(row, column));
        return items;
    }
    std::vector<T> GetColumn(int column) const {
        return {data.begin() + rowCount * column, data.begin() + rowCount * (column + 1)};
    }

    /// These two copy as many items as fit, and leave the remaining cells as they are.
    void SetRow(int row, const std::vector<T>& items) {
        if (row < 0 || row >= rowCount) throw std::out_of_range("row");
        for (int column = 0; column < std::min(int(items.size()), colCount); ++column)
            (*this)(row, column) = items[column];
    }
    void SetColumn(int column, const std::vector<T>& items) {
        if (column < 0 || column >= colCount) throw std::out_of_range("column");
        std::copy_n(items.begin(), std::min(int(items.size()), rowCount), data.begin() + rowCount * column);
    }

    void Reset(const T& value) { std::fill(data.begin(), data.end(), value); }

    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }
    bool operator==(const DenseArray&) const = default;

private:
    int colCount = 0;
    int rowCount = 0;
    std::vector<T> data;
};

} // namespace Tavrin

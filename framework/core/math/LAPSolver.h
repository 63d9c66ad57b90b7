#pragma once

#include <vector>

#include "framework/core/collections/DenseArray.h"

/// Gives each row of a cost matrix a column of its own so that the total is least (Jonker and Volgenant, 1987).
namespace Tavrin::LAPSolver {

/// The cost of the cells that pad a matrix to a square. Real costs stay below it.
inline constexpr float BIG = 10000;

/// Answers the total, padding included. `rowsol` becomes the column of each row; for a matrix with more rows than
/// columns, the row of each column. A cost that is not finite, or not below `BIG`, throws `std::invalid_argument`.
float Solve(const DenseArray<float>& assigncost, std::vector<int>& rowsol);

} // namespace Tavrin::LAPSolver

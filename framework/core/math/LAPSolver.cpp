#include "framework/core/math/LAPSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace Tavrin::LAPSolver {
namespace {

constexpr int UNASSIGNED = -1;
constexpr double UNREACHED = std::numeric_limits<double>::infinity();

DenseArray<float> PaddedToSquare(const DenseArray<float>& costs) {
    if (!std::ranges::all_of(costs, [](float cost) { return std::isfinite(cost) && cost < BIG; }))
        throw std::invalid_argument("Every cost must be finite and below 10000");
    const int size = std::max(costs.rows(), costs.cols());
    DenseArray<float> square(size, size, BIG);
    for (int column = 0; column < costs.cols(); ++column) square.SetColumn(column, costs.GetColumn(column));
    return square;
}

/// Solves a square matrix. Columns carry prices, and every assigned row always holds a column that is cheapest for it
/// at those prices. Prices are doubles: beside the padding, a float would lose the small differences between costs.
class Assignment {
public:
    explicit Assignment(const DenseArray<float>& cost)
        : cost(cost), n(cost.rows()), columnOf(n, UNASSIGNED), rowOf(n, UNASSIGNED), price(n) {
        TransferReductions(ReduceColumns());
        ReduceFreeRows();
        ReduceFreeRows();
        for (int row : freeRows) Augment(row);
    }

    const DenseArray<float>& cost;
    const int n;
    std::vector<int> columnOf, rowOf;

private:
    struct Offer {
        double cost = UNREACHED;
        int column = UNASSIGNED;
    };

    double Reduced(int row, int column) const { return cost(row, column) - price[column]; }

    void Assign(int row, int column) {
        columnOf[row] = column;
        rowOf[column] = row;
    }

    /// Gives each column to its cheapest row. Answers for how many columns each row was the cheapest.
    std::vector<int> ReduceColumns() {
        std::vector<int> matches(n);
        for (int column = n - 1; column >= 0; --column) {
            int best = 0;
            for (int row = 1; row < n; ++row)
                if (cost(row, column) < cost(best, column)) best = row;
            price[column] = cost(best, column);
            if (++matches[best] == 1) Assign(best, column);
        }
        return matches;
    }

    void TransferReductions(const std::vector<int>& matches) {
        for (int row = 0; row < n; ++row) {
            if (matches[row] == 0) freeRows.push_back(row);
            if (matches[row] != 1) continue;
            double alternative = BIG;
            for (int column = 0; column < n; ++column)
                if (column != columnOf[row]) alternative = std::min(alternative, Reduced(row, column));
            price[columnOf[row]] -= alternative;
        }
    }

    std::pair<Offer, Offer> TwoCheapest(int row) const {
        Offer best, second;
        for (int column = 0; column < n; ++column) {
            const Offer offer{Reduced(row, column), column};
            if (offer.cost < best.cost)
                second = std::exchange(best, offer);
            else if (offer.cost < second.cost)
                second = offer;
        }
        return {best, second};
    }

    /// Lets each free row take its cheapest column, and the row that loses it bid again.
    void ReduceFreeRows() {
        // Rows can outbid each other by tiny steps for very long; `Augment` settles whatever is left.
        int64_t bidsLeft = int64_t(n) * n;
        for (int row : std::exchange(freeRows, {})) {
            for (bool outbid = true; outbid && row != UNASSIGNED; outbid = outbid && --bidsLeft > 0) {
                const auto [best, second] = TwoCheapest(row);
                outbid = best.cost < second.cost;
                price[best.column] -= second.cost - best.cost;
                const int column = outbid || rowOf[best.column] == UNASSIGNED ? best.column : second.column;
                const int loser = rowOf[column];
                Assign(std::exchange(row, loser), column);
            }
            if (row != UNASSIGNED) freeRows.push_back(row);
        }
    }

    /// Finds the cheapest chain of reassignments from a free row to a free column, and carries it out.
    void Augment(int freeRow) {
        std::vector<double> distance(n);
        std::vector<int> predecessor(n, freeRow), done, open(n);
        std::iota(open.begin(), open.end(), 0);
        for (int column : open) distance[column] = Reduced(freeRow, column);
        // Among equally near columns a free one comes first, since it ends the search.
        const auto nearness = [&](int column) { return std::pair(distance[column], rowOf[column] != UNASSIGNED); };

        int end;
        while (true) {
            end = *std::ranges::min_element(open, {}, nearness);
            const int row = rowOf[end];
            if (row == UNASSIGNED) break;
            std::erase(open, end);
            done.push_back(end);
            for (int column : open) {
                const double through = distance[end] + Reduced(row, column) - Reduced(row, end);
                if (through >= distance[column]) continue;
                distance[column] = through;
                predecessor[column] = row;
            }
        }

        for (int column : done) price[column] += distance[column] - distance[end];
        for (int column = end, row = UNASSIGNED; row != freeRow;) {
            row = predecessor[column];
            Assign(row, std::exchange(column, columnOf[row]));
        }
    }

    std::vector<double> price;
    std::vector<int> freeRows;
};

} // namespace

float Solve(const DenseArray<float>& assigncost, std::vector<int>& rowsol) {
    const DenseArray<float> cost = PaddedToSquare(assigncost);
    const Assignment assignment(cost);
    float total = 0;
    for (int row = 0; row < assignment.n; ++row) total += cost(row, assignment.columnOf[row]);
    rowsol = assigncost.rows() > assigncost.cols() ? assignment.rowOf : assignment.columnOf;
    return total;
}

} // namespace Tavrin::LAPSolver

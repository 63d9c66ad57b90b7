/*
 * Keeps flags and distances on square cells and finds the cells that a circle covers. GetCells
 * hands out pointers into the cell vector, which is sized once in the constructor, so they hold
 * for as long as the grid lives. Marks are bits set and cleared through those pointers. Update
 * takes over one bit from another grid and then has UpdateDistance measure free cells against
 * occupied ones.
 */
#include "game/play/endless/CollisionGrid.h"

#include <algorithm>

using Engine::Vec2;

namespace {

/// More cells than any grid is wide, with a square that still fits an int.
constexpr int NO_NEIGHBOUR = 1 << 14;

} // namespace

CollisionGrid::CollisionGrid(int width, int height, int edge)
    : cellSize(edge),
      cols(width / edge),
      rows(height / edge),
      center(Vec2(width, height) / 2.f),
      cells(size_t(cols * rows)) {
    // Cells lie row after row, as IndexOf expects: with 4 columns, index 6 is column 2 of row 1.
    for (int i = 0; CollisionCell & cell : cells) {
        cell.col = i % cols;
        cell.row = i++ / cols;
        cell.pos = CalcCellPos(cell);
    }
}

Engine::Vec3 CollisionGrid::CalcCellPos(const CollisionCell& cell) const {
    return {(Vec2(cell.col, cell.row) + 0.5f) * float(cellSize) - center, 0};
}

bool CollisionGrid::IntersectCircleCircle(float x1, float y1, float r1, float x2, float y2, float r2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) < (r1 + r2) * (r1 + r2);
}

// Narrows the search to the box around the circle, clipped to the grid, and then keeps the cells
// whose inscribed circle overlaps it. With 10 pixel cells and a reach of 6, a cell counts if its
// centre is less than 11 pixels away, so touching a mere corner is not enough.
CollisionCells CollisionGrid::GetCells(float x, float y, float radius, float scale) {
    const float reach = radius * scale, edge = float(cellSize);
    const Vec2 at = center + Vec2(x, y);
    const Engine::Vec2i first = glm::max(Engine::Vec2i(glm::floor((at - reach) / edge)), 0);
    const Engine::Vec2i end = glm::min(Engine::Vec2i(glm::ceil((at + reach) / edge)), Engine::Vec2i(cols, rows));
    CollisionCells found;
    for (int row = first.y; row < end.y; ++row)
        for (int col = first.x; col < end.x; ++col)
            if (CollisionCell& cell = cells[IndexOf(col, row)];
                IntersectCircleCircle(x, y, reach, cell.pos.x, cell.pos.y, edge / 2))
                found.push_back(&cell);
    return found;
}

void CollisionGrid::SetMarks(float x, float y, float radius, int flag, float scale) {
    for (CollisionCell* cell : GetCells(x, y, radius, scale)) cell->flags |= flag;
}

void CollisionGrid::UnsetMarks(float x, float y, float radius, int flag, float scale) {
    for (CollisionCell* cell : GetCells(x, y, radius, scale)) cell->flags &= ~flag;
}

void CollisionGrid::ClearMarks(int flag) {
    for (CollisionCell& cell : cells) cell.flags = flag;
}

void CollisionGrid::Update(const CollisionCells& fieldCells, const CollisionCells& mergeCells, int mergeFlag,
                           int tick) {
    // The tick is stored as it is compared. SetDirty turns a stored 7 into 6, so another call with
    // tick 7 does the work again.
    if (std::exchange(lastUpdatedTickId, tick) == tick) return;
    // Merging can only add bits, so the old ones go first. Otherwise ground that the snake has
    // left would stay taken.
    for (CollisionCell* cell : fieldCells) cell->flags &= ~mergeFlag;
    MergeCells(mergeCells, mergeFlag);
    UpdateDistance(fieldCells);
}

// Cells are matched by column and row, so both grids must have the same number of each.
void CollisionGrid::MergeCells(const CollisionCells& targets, int flag) {
    if (flag < 0) return;
    for (const CollisionCell* target : targets)
        if ((target->flags & flag) == flag) cells[IndexOf(target->col, target->row)].flags |= flag;
}

std::vector<int> CollisionGrid::GapsAlongRows(const CollisionCells& targets) const {
    std::vector<int> gaps(cells.size(), NO_NEIGHBOUR);
    for (const CollisionCell* cell : targets)
        if (cell->flags != CellFlag::empty) gaps[IndexOf(cell->col, cell->row)] = 0;
    for (int row = 0; row < rows; ++row) {
        int* line = &gaps[IndexOf(0, row)];
        // The two sweeps carry distances to the right and then to the left: with column 2 of 5
        // occupied, the row ends as 2 1 0 1 2. A row with nothing on it stays at NO_NEIGHBOUR.
        for (int col = 1; col < cols; ++col) line[col] = std::min(line[col], line[col - 1] + 1);
        for (int col = cols - 2; col >= 0; --col) line[col] = std::min(line[col], line[col + 1] + 1);
    }
    return gaps;
}

void CollisionGrid::UpdateDistance(const CollisionCells& targets) {
    if (targets.empty()) {
        CollisionCells all;
        for (CollisionCell& cell : cells) all.push_back(&cell);
        // Without this test a grid that has no cells would call itself without end.
        if (!all.empty()) UpdateDistance(all);
        return;
    }

    // Comparing every free cell with every occupied one would stall a frame once the snake is long. Each row knows its
    // nearest, so it is enough to look up and down until the rows themselves are too far away.
    const std::vector<int> gaps = GapsAlongRows(targets);
    const int cellArea = cellSize * cellSize, unknown = NO_NEIGHBOUR * NO_NEIGHBOUR;
    for (CollisionCell* cell : targets) {
        if (cell->flags != CellFlag::empty) continue;
        // Counts in squared cells. With 10 pixel cells a dist of 400 becomes 4, so rows 0 and 1
        // away are searched, and a gap of 1 in the next row gives 1 + 1 = 2, stored as 200.
        int nearest = cell->dist < 0 ? unknown : int(cell->dist) / cellArea;
        for (int away = 0; away < rows && away * away < nearest; ++away)
            for (const int row : {cell->row - away, cell->row + away})
                if (IsInside(cell->col, row)) {
                    const int gap = gaps[IndexOf(cell->col, row)];
                    nearest = std::min(nearest, gap * gap + away * away);
                }
        // If no target is occupied, a dist of -1 stays as it is.
        if (nearest < unknown) cell->dist = float(nearest * cellArea);
    }
}

#pragma once

#include <vector>

#include "platform/base/Math.h"

/// What lies on a cell, as bits.
namespace CellFlag {
enum : int { empty = 0, food = 1, snake = 2, obstacle = 4 };
}

struct CollisionCell {
    int col = 0;
    int row = 0;
    int flags = CellFlag::empty;
    /// The least squared distance to an occupied cell that any refresh has seen; -1 before the first.
    float dist = -1;
    /// Its centre.
    Engine::Vec3 pos;
};

using CollisionCells = std::vector<CollisionCell*>;

/// Square cells over the arena that record what lies where, so that new things can be put on free ground. Hits are not
/// tested here. Positions are gameplay pixels from the arena's centre.
class CollisionGrid {
public:
    CollisionGrid(int width, int height, int cellSize);
    CollisionGrid(const CollisionGrid&) = delete;

    /// The cells under a circle, row by row.
    CollisionCells GetCells(float x, float y, float radius, float scale = 1);
    void SetMarks(float x, float y, float radius, int flag, float scale = 1);
    void UnsetMarks(float x, float y, float radius, int flag, float scale = 1);
    /// Leaves every cell with just that flag.
    void ClearMarks(int flag);

    /// Replaces `mergeFlag` within `fieldCells` by what another grid's cells say, and measures the distances.
    /// It does so once for each tick, unless `SetDirty` comes between.
    void Update(const CollisionCells& fieldCells, const CollisionCells& mergeCells, int mergeFlag, int tick);
    void SetDirty() { --lastUpdatedTickId; }
    /// Copies the flag from those cells of another grid of this shape that have it.
    void MergeCells(const CollisionCells& targets, int flag);
    /// Lowers the `dist` of the free targets to that of the nearest occupied target. No targets means all cells.
    void UpdateDistance(const CollisionCells& targets);

    bool IsInside(int col, int row) const { return col >= 0 && col < cols && row >= 0 && row < rows; }
    Engine::Vec3 CalcCellPos(const CollisionCell& cell) const;
    static bool IntersectCircleCircle(float x1, float y1, float r1, float x2, float y2, float r2);

private:
    size_t IndexOf(int col, int row) const { return size_t(col + row * cols); }
    /// For each cell, how many columns away the nearest occupied target of its row is.
    std::vector<int> GapsAlongRows(const CollisionCells& targets) const;

    const int cellSize;
    const int cols, rows;
    /// From the arena's coordinates to the grid's.
    const Engine::Vec2 center;
    std::vector<CollisionCell> cells;
    int lastUpdatedTickId = -1;
};

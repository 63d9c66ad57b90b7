/*
 * Grows a set of points outwards from one random start. `Sample` picks an active point, tries
 * candidates around it and retires it when a whole round fails, until none is active. The grid
 * limits each distance check to nearby cells. `Accept` adds a point to the grid and both lists
 * together, so a point that skipped it would be invisible to later checks.
 */
#include "framework/core/geometry/PoissonDiskSampler.h"

#include <cmath>
#include <stdexcept>

#include "framework/core/math/MathUtil.h"
#include "framework/core/vectors/Vector2Extension.h"

namespace Tavrin::PoissonDiskSampler {

using Engine::Vec2;
using Engine::Vec2i;

namespace {

// Bounds the whole grid, which also keeps the width and height within an int.
constexpr double MOST_CELLS = 1 << 28;
/// A point that is too near lies at most this many cells away.
constexpr int CELL_REACH = 2;

Vec2i Cell(Vec2 point, const Settings& settings) {
    return Vec2i(Denormalize(point, settings.topLeft, settings.cellSize));
}

bool Inside(Vec2 point, const Settings& settings) {
    return glm::all(glm::lessThanEqual(settings.topLeft, point)) &&
           glm::all(glm::lessThanEqual(point, settings.bottomRight));
}

bool WithinDisc(Vec2 point, const Settings& settings) {
    return !(settings.rejectionSqDistance > 0) ||
           Vector2Extension::DistanceSquared(settings.center, point) <= settings.rejectionSqDistance;
}

// The point must lie inside the rectangle, or its cell falls outside the grid.
void Accept(Vec2 point, const Settings& settings, State& state) {
    const Vec2i cell = Cell(point, settings);
    state.grid(cell.y, cell.x) = point;
    state.activePoints.push_back(point);
    state.points.push_back(point);
}

} // namespace

Settings::Settings(Vec2 topLeft, Vec2 bottomRight, float rejectionDistance, float minimumDistance)
    : topLeft(topLeft),
      bottomRight(bottomRight),
      center((topLeft + bottomRight) / 2.f),
      dimensions(bottomRight - topLeft),
      rejectionSqDistance(rejectionDistance > 0 ? rejectionDistance * rejectionDistance : 0),
      minimumDistance(minimumDistance),
      cellSize(minimumDistance / SQUARE_ROOT_2) {
    // The extra 1 makes room for points on the far edge: a side of 10 with cells of size 1 needs
    // indices 0 to 10, so 11 cells.
    const Vec2 cells = Denormalize(bottomRight, topLeft, cellSize) + 1.f;
    // The condition is negated as a whole so that NaN fails it too. `Inside(topLeft)` detects a
    // reversed area, and the size is checked before the casts to int, which could otherwise
    // overflow.
    if (!(minimumDistance > 0 && Inside(topLeft, *this) && double(cells.x) * cells.y <= MOST_CELLS))
        throw std::invalid_argument("The area cannot be sampled at that distance");
    gridWidth = int(cells.x);
    gridHeight = int(cells.y);
}

std::vector<Vec2> SampleRectangle(Vec2 topLeft, Vec2 bottomRight, float minimumDistance, int pointsPerIteration) {
    return Sample(topLeft, bottomRight, 0, minimumDistance, pointsPerIteration);
}

std::vector<Vec2> SampleCircle(Vec2 center, float radius, float minimumDistance, int pointsPerIteration) {
    return Sample(center - radius, center + radius, radius, minimumDistance, pointsPerIteration);
}

std::vector<Vec2> Sample(Vec2 topLeft, Vec2 bottomRight, float rejectionDistance, float minimumDistance,
                         int pointsPerIteration) {
    const Settings settings(topLeft, bottomRight, rejectionDistance, minimumDistance);
    State state(settings);
    AddFirstPoint(settings, state);
    while (!state.activePoints.empty()) {
        const int index = MathUtil::Random(int(state.activePoints.size()));
        bool found = false;
        // Every candidate is tried even after a hit, so one visit may add several points.
        // `AddNextPoint` takes its point by value because accepting one may reallocate
        // `activePoints`; the index stays valid, as new points go at the end.
        for (int i = 0; i < pointsPerIteration; ++i) found |= AddNextPoint(state.activePoints[index], settings, state);
        if (!found) state.activePoints.erase(state.activePoints.begin() + index);
    }
    // A member is not moved implicitly on return, so without the move the list would be copied.
    return std::move(state.points);
}

void AddFirstPoint(const Settings& settings, State& state) {
    // Drawing from the disc's own square finds a point soon, however small the disc is.
    Vec2 least = settings.topLeft, most = settings.bottomRight;
    if (settings.rejectionSqDistance > 0) {
        const float radius = std::sqrt(settings.rejectionSqDistance);
        // The square is clipped to the rectangle, as the disc may reach beyond it.
        least = glm::max(least, settings.center - radius);
        most = glm::min(most, settings.center + radius);
    }
    Vec2 point;
    do {
        point.x = MathUtil::Uniform(least.x, most.x);
        // The square's corners lie outside the disc, so draws repeat until one fits.
        point.y = MathUtil::Uniform(least.y, most.y);
    } while (!Inside(point, settings) || !WithinDisc(point, settings));
    Accept(point, settings, state);
}

bool AddNextPoint(Vec2 point, const Settings& settings, State& state) {
    const Vec2 candidate = GenerateRandomAround(point, settings.minimumDistance);
    // This must precede the grid lookup, whose indices are valid only for points inside the
    // rectangle.
    if (!Inside(candidate, settings) || !WithinDisc(candidate, settings)) return false;

    const Vec2i cell = Cell(candidate, settings);
    // Clamping cuts the 5 by 5 block at the grid's border: cell (0, 5) scans x from 0 to 2 and y
    // from 3 to 7 in a large grid. A neighbour at exactly the minimum distance does not block the
    // candidate.
    const Vec2i first = glm::max(cell - CELL_REACH, 0);
    const Vec2i last = glm::min(cell + CELL_REACH, Vec2i(settings.gridWidth, settings.gridHeight) - 1);
    for (int x = first.x; x <= last.x; ++x)
        for (int y = first.y; y <= last.y; ++y)
            if (state.grid(y, x) && glm::distance(*state.grid(y, x), candidate) < settings.minimumDistance)
                return false;
    Accept(candidate, settings, state);
    return true;
}

Vec2 GenerateRandomAround(Vec2 center, float minimumDistance) {
    // Anything nearer than the minimum distance would be refused because of the centre point
    // itself.
    const float radius = minimumDistance + minimumDistance * MathUtil::Random();
    const float angle = MathUtil::Random() * PI2;
    return center + radius * Vec2(std::sin(angle), std::cos(angle));
}

Vec2 Denormalize(Vec2 point, Vec2 origin, float cellSize) {
    // Truncation equals rounding down here only because points inside the area are never below the
    // origin. With origin -5 and cell size 2, 0 gives 2.5 and so cell 2.
    return glm::trunc((point - origin) / cellSize);
}

} // namespace Tavrin::PoissonDiskSampler

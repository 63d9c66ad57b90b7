#pragma once

#include <optional>
#include <vector>

#include "framework/core/collections/DenseArray.h"
#include "platform/base/Math.h"

/// Fills an area evenly with random points that keep a least distance (Bridson, 2007), drawing from `MathUtil`.
/// `topLeft` is the corner with the smaller coordinates. A distance that is not positive, a reversed or endless area,
/// and one that would hold hundreds of millions of points throw `std::invalid_argument`.
namespace Tavrin::PoissonDiskSampler {

/// How many candidates are tried around a point on each visit.
inline constexpr int DEFAULT_POINTS_PER_ITERATION = 30;
inline constexpr float PI = 3.1415927f;
inline constexpr float PIH = 1.5707964f;
inline constexpr float PI2 = 6.2831855f;
inline constexpr float SQUARE_ROOT_2 = 1.4142135f;

/// What stays fixed during one run.
struct Settings {
    /// Throws `std::invalid_argument` for arguments that cannot be sampled, as above.
    Settings(Engine::Vec2 topLeft, Engine::Vec2 bottomRight, float rejectionDistance, float minimumDistance);

    Engine::Vec2 topLeft, bottomRight, center, dimensions;
    /// The square of the disc's radius, or 0 when the whole rectangle counts.
    float rejectionSqDistance;
    float minimumDistance;
    /// Small enough that a cell holds one point at most.
    float cellSize;
    int gridWidth, gridHeight;
};

/// What grows during one run.
struct State {
    explicit State(const Settings& settings) : grid(settings.gridWidth, settings.gridHeight) {}

    /// The point in each cell, addressed (y, x).
    DenseArray<std::optional<Engine::Vec2>> grid;
    /// The points around which there may still be room.
    std::vector<Engine::Vec2> activePoints;
    /// Every accepted point, in the order of acceptance.
    std::vector<Engine::Vec2> points;
};

std::vector<Engine::Vec2> SampleRectangle(Engine::Vec2 topLeft, Engine::Vec2 bottomRight, float minimumDistance,
                                          int pointsPerIteration = DEFAULT_POINTS_PER_ITERATION);
std::vector<Engine::Vec2> SampleCircle(Engine::Vec2 center, float radius, float minimumDistance,
                                       int pointsPerIteration = DEFAULT_POINTS_PER_ITERATION);
/// A positive `rejectionDistance` keeps the points within that distance of the rectangle's centre.
std::vector<Engine::Vec2> Sample(Engine::Vec2 topLeft, Engine::Vec2 bottomRight, float rejectionDistance,
                                 float minimumDistance, int pointsPerIteration);

/// Places a first point anywhere in the area.
void AddFirstPoint(const Settings& settings, State& state);
/// Tries one candidate around `point`, and answers whether it was kept.
bool AddNextPoint(Engine::Vec2 point, const Settings& settings, State& state);

/// A point from `minimumDistance` to twice that away from `center`.
Engine::Vec2 GenerateRandomAround(Engine::Vec2 center, float minimumDistance);
/// The grid cell that holds `point`.
Engine::Vec2 Denormalize(Engine::Vec2 point, Engine::Vec2 origin, float cellSize);

} // namespace Tavrin::PoissonDiskSampler

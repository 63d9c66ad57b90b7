#pragma once

#include <vector>

#include "platform/base/Math.h"

/// Fills an area evenly with random points that keep a least distance (Bridson, 2007), drawing from `MathUtil`.
/// `topLeft` is the corner with the smaller coordinates. A distance that is not positive, a reversed or endless area,
/// and one that would hold hundreds of millions of points throw `std::invalid_argument`.
namespace Tavrin::PoissonDiskSampler {

/// How many candidates are tried around a point on each visit.
inline constexpr int DEFAULT_POINTS_PER_ITERATION = 30;

std::vector<Engine::Vec2> SampleRectangle(Engine::Vec2 topLeft, Engine::Vec2 bottomRight, float minimumDistance,
                                          int pointsPerIteration = DEFAULT_POINTS_PER_ITERATION);
std::vector<Engine::Vec2> SampleCircle(Engine::Vec2 center, float radius, float minimumDistance,
                                       int pointsPerIteration = DEFAULT_POINTS_PER_ITERATION);
/// A positive `rejectionDistance` keeps the points within that distance of the rectangle's centre.
std::vector<Engine::Vec2> Sample(Engine::Vec2 topLeft, Engine::Vec2 bottomRight, float rejectionDistance,
                                 float minimumDistance, int pointsPerIteration);

/// A point from `minimumDistance` to twice that away from `center`.
Engine::Vec2 GenerateRandomAround(Engine::Vec2 center, float minimumDistance);
/// The grid cell that holds `point`.
Engine::Vec2 Denormalize(Engine::Vec2 point, Engine::Vec2 origin, float cellSize);

} // namespace Tavrin::PoissonDiskSampler

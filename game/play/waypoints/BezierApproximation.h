#pragma once

#include <vector>

#include "platform/base/Math.h"

/// Cubic curves from `p1` to `p2` with the handles `h1` and `h2`, as rows of straight lines.
namespace Tavrin::Waypoints::BezierApproximation {

using Engine::Vec3;

Vec3 GetPoint(Vec3 p1, Vec3 h1, Vec3 p2, Vec3 h2, float t);
/// `count` lines, so one point more.
std::vector<Vec3> GetLines(int count, Vec3 p1, Vec3 h1, Vec3 p2, Vec3 h2);
float GetLength(const std::vector<Vec3>& polyline);
float GetLength(int count, Vec3 p1, Vec3 h1, Vec3 p2, Vec3 h2);
/// The point so far along the polyline. Its first and last lines are extended as needed.
Vec3 PointAtDistance(const std::vector<Vec3>& polyline, float distance);

} // namespace Tavrin::Waypoints::BezierApproximation

/*
 * Flattens a cubic curve into straight lines, then measures and walks those lines, so lengths and
 * positions agree with each other.
 */
#include "game/play/waypoints/BezierApproximation.h"

namespace Tavrin::Waypoints::BezierApproximation {

Vec3 GetPoint(Vec3 p1, Vec3 h1, Vec3 p2, Vec3 h2, float t) {
    const float u = 1 - t;
    return u * u * u * p1 + 3 * u * u * t * h1 + 3 * u * t * t * h2 + t * t * t * p2;
}

std::vector<Vec3> GetLines(int count, Vec3 p1, Vec3 h1, Vec3 p2, Vec3 h2) {
    std::vector<Vec3> points{p1};
    // The ends are added exactly as given and only inner points are computed: a count of 4 samples
    // t at 0.25, 0.5 and 0.75.
    for (int k = 1; k < count; ++k) points.push_back(GetPoint(p1, h1, p2, h2, float(k) / float(count)));
    points.push_back(p2);
    return points;
}

float GetLength(const std::vector<Vec3>& polyline) {
    float length = 0;
    for (size_t i = 1; i < polyline.size(); ++i) length += glm::distance(polyline[i - 1], polyline[i]);
    return length;
}

float GetLength(int count, Vec3 p1, Vec3 h1, Vec3 p2, Vec3 h2) {
    return GetLength(GetLines(count, p1, h1, p2, h2));
}

Vec3 PointAtDistance(const std::vector<Vec3>& polyline, float distance) {
    for (size_t i = 1; i < polyline.size(); ++i) {
        const Vec3 line = polyline[i] - polyline[i - 1];
        // The last line takes whatever distance is left. With points at 0, 3 and 5 on an axis,
        // distance 4 gives 3 + 1 = 4, and distance 7 runs past the end to 7.
        if (distance <= glm::length(line) || i + 1 == polyline.size())
            return polyline[i - 1] + Engine::Normalized(line) * distance;
        distance -= glm::length(line);
    }
    // Reached only with fewer than two points; an empty polyline throws here.
    return polyline.at(0);
}

} // namespace Tavrin::Waypoints::BezierApproximation

/*
 * Turns waypoints into the polylines that movers follow. A mover captures an aim at each waypoint,
 * asks for the part between two aims, and then asks for points along that part by share of its
 * length. The path itself keeps no travel state, so these calls do not disturb other movers.
 */
#include "game/play/waypoints/Path.h"

#include "game/play/waypoints/BezierApproximation.h"
#include "game/play/waypoints/Waypoints.h"
#include "platform/assets/Fields.h"

namespace Tavrin::Waypoints {

using Engine::Vec3;

void Path::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, waypoints, bezierPoints, isCurved, linesCount, isClosed, color);
}

int Path::GetIndex(const Engine::SceneObject* waypoint) const {
    const auto found = std::ranges::find(waypoints, waypoint, &Engine::Ref<Engine::SceneObject>::get);
    return found == waypoints.end() ? 0 : int(found - waypoints.begin());
}

bool Path::HasDelay(int index) const {
    return waypoints.at(index)->GetComponent<DelayWaypoint>();
}

float Path::GetDelay(int index) const {
    // The index is already range-checked by HasDelay, so the unchecked access is enough.
    return HasDelay(index) ? waypoints[index]->GetComponent<DelayWaypoint>()->duration : 0;
}

Vec3 Path::GetHandle1(int index) const {
    if (index < int(bezierPoints.size())) return waypoints.at(index)->TransformPoint(bezierPoints[index]);
    const int count = waypointsCount();
    const auto neighbour = [&](int step) {
        // A closed path wraps round; an open one clamps, so an end waypoint is its own neighbour
        // on the outer side.
        return PositionOf(isClosed ? (index + step + count) % count : std::clamp(index + step, 0, count - 1));
    };
    // A quarter of the way between the neighbours: with them at 0 and 8 the handle lies 2 ahead of
    // the waypoint.
    return PositionOf(index) + (neighbour(1) - neighbour(-1)) / 4.f;
}

Vec3 Path::GetHandle2(int index) const {
    return 2.f * PositionOf(index) - GetHandle1(index);
}

void Path::SetHandle1(int index, Vec3 position) {
    // Handles are stored without gaps, so setting a later one first stores the computed handle of
    // each waypoint before it. They keep their present shape, but no longer follow their
    // neighbours.
    while (int(bezierPoints.size()) <= index) {
        const int next = int(bezierPoints.size());
        bezierPoints.push_back(waypoints.at(next)->InverseTransformPoint(GetHandle1(next)));
    }
    bezierPoints[index] = waypoints[index]->InverseTransformPoint(position);
}

Path::Aim Path::CapturePosition(int index) const {
    const auto* random = waypoints.at(index)->GetComponent<RandomWaypoint>();
    return {index, random ? random->GenerateRandomPoint() : PositionOf(index)};
}

std::vector<Vec3> Path::GetPart(const Aim& from, const Aim& to, bool forward) const {
    if (!isCurved) return {from.position, to.position};
    const auto handle = [this](const Aim& aim, bool first) {
        // The handle shifts with the aim, so a random point keeps its waypoint's tangent. Going
        // forward leaves by handle 1 and arrives by handle 2; going back swaps them and traces the
        // same curve.
        return (first ? GetHandle1(aim.index) : GetHandle2(aim.index)) + aim.position - PositionOf(aim.index);
    };
    return BezierApproximation::GetLines(linesCount, from.position, handle(from, forward), to.position,
                                         handle(to, !forward));
}

Vec3 Path::GetPoint(const std::vector<Vec3>& part, float t) const {
    // On a curve the point lags by a thousandth of the length, so t = 1 lands just short of the
    // end and t = 0 just behind the start.
    const float share = isCurved ? t - 0.001f : t;
    return BezierApproximation::PointAtDistance(part, BezierApproximation::GetLength(part) * share);
}

std::vector<Vec3> Path::GetPoints() const {
    if (waypoints.empty()) return {};
    std::vector<Vec3> points{PositionOf(0)};
    // Four waypoints make four parts when closed, the last one leading back to 0, and three when
    // open.
    for (int from = 0; from < waypointsCount() - (isClosed ? 0 : 1); ++from) {
        const int to = (from + 1) % waypointsCount();
        const std::vector<Vec3> part = GetPart({from, PositionOf(from)}, {to, PositionOf(to)}, true);
        // The first point is skipped because the previous part already ended on it.
        points.insert(points.end(), part.begin() + 1, part.end());
    }
    return points;
}

void PathData::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, waypoints, delayPoints, randomPoints, isClosed, isCurved, linesCount, bezierPoints, color,
                  drawPoints);
}

} // namespace Tavrin::Waypoints

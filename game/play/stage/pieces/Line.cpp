/*
 * Turns an arc, a smooth curve or a plain run of points into straight pieces, then measures and
 * divides the line by those pieces. Flatten is the base of it: length and Spread both start from
 * its result, so their distances follow the flattened shape and not the true curve. A positive
 * radius wins over any points.
 */
#include "game/play/stage/pieces/Line.h"

#include "game/play/waypoints/BezierApproximation.h"
#include "platform/assets/Fields.h"

using Engine::Vec2;
using Engine::Vec3;
namespace Bezier = Tavrin::Waypoints::BezierApproximation;

namespace {

std::vector<Vec2> FlattenArc(const Line& line) {
    constexpr float DEGREES_A_PIECE = 7.5f;
    // A full turn of 360 degrees gives 48 pieces and so 49 points. At least one piece keeps the
    // share below from dividing by zero when both angles are equal.
    const int pieces = std::max(Engine::CeilToInt(std::abs(line.angles.y - line.angles.x) / DEGREES_A_PIECE), 1);
    std::vector<Vec2> flat;
    for (int i = 0; i <= pieces; ++i) {
        const float share = float(i) / float(pieces);
        const float angle = std::lerp(line.angles.x, line.angles.y, share) * Engine::DEG_TO_RAD;
        const float radius = line.endRadius > 0 ? std::lerp(line.radius, line.endRadius, share) : line.radius;
        flat.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return flat;
}

std::vector<Vec2> FlattenCurve(const Line& line) {
    constexpr int PIECES_A_SPAN = 10;
    const int count = int(line.points.size());
    // Neighbours past the ends wrap on a closed line and repeat the end point on an open one: with
    // four points, index -1 is point 3 or point 0.
    const auto at = [&](int i) {
        return Vec3(line.points[line.closed ? (i + count) % count : std::clamp(i, 0, count - 1)], 0);
    };
    std::vector<Vec2> flat{line.points[0]};
    for (int i = 0; i < count - (line.closed ? 0 : 1); ++i) {
        // Handles as long as a third of their own span keep a short span beside a long one from looping.
        const float reach = glm::distance(at(i), at(i + 1)) / 3;
        const Vec3 leaving = at(i) + Engine::Normalized(at(i + 1) - at(i - 1)) * reach;
        const Vec3 arriving = at(i + 1) - Engine::Normalized(at(i + 2) - at(i)) * reach;
        const std::vector<Vec3> span = Bezier::GetLines(PIECES_A_SPAN, at(i), leaving, at(i + 1), arriving);
        // A span begins where the one before it ended, so its first point is left out.
        for (size_t k = 1; k < span.size(); ++k) flat.emplace_back(span[k]);
    }
    return flat;
}

std::vector<Vec3> InSpace(const std::vector<Vec2>& flat) {
    std::vector<Vec3> points;
    for (Vec2 point : flat) points.emplace_back(point, 0);
    return points;
}

} // namespace

void Line::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, points, curved, closed, radius, endRadius, angles);
}

std::vector<Vec2> Line::Flatten() const {
    if (radius > 0) return FlattenArc(*this);
    if (points.empty()) return {Vec2(0)};
    if (curved) return FlattenCurve(*this);
    std::vector<Vec2> flat = points;
    if (closed) flat.push_back(points[0]);
    return flat;
}

float Line::length() const {
    return Bezier::GetLength(InSpace(Flatten()));
}

std::vector<Vec2> Line::Spread(int count) const {
    const std::vector<Vec3> flat = InSpace(Flatten());
    // A loop has as many gaps as points, an open line one fewer: 4 points on a length of 12 lie 3
    // apart on a loop and 4 apart otherwise. The lower limit of 1 covers a single point on an open
    // line.
    const float gap = Bezier::GetLength(flat) / float(std::max(isLoop() ? count : count - 1, 1));
    std::vector<Vec2> spread;
    for (int i = 0; i < count; ++i) spread.emplace_back(Bezier::PointAtDistance(flat, gap * float(i)));
    return spread;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    // In plain numbers, since the ground and the route finder call it millions of times.
    const float x = point.x - from.x, y = point.y - from.y, dx = to.x - from.x, dy = to.y - from.y;
    const float squared = dx * dx + dy * dy;
    // The clamp measures from the nearer end when the point lies beyond it; a segment without
    // length counts as a point.
    const float share = squared > 0 ? Engine::Clamp01((x * dx + y * dy) / squared) : 0;
    return std::sqrt((x - dx * share) * (x - dx * share) + (y - dy * share) * (y - dy * share));
}

/*
 * Keeps a value at each corner of a regular grid, reads values between the corners, and traces the
 * lines along which the values equal a given level. `Contours` finds where those lines cross the
 * sides of the squares, chains the crossings into loops and thins each loop with `Simplify`.
 */
#include "game/play/stage/pieces/DistanceGrid.h"

#include <map>

#include "game/play/stage/pieces/Line.h"

using Engine::Vec2;
using Engine::Vec2i;

namespace {

/// Adds the points after `first` up to `last` that are needed to stay near the line through them all.
void Simplify(const std::vector<Vec2>& line, size_t first, size_t last, float tolerance, std::vector<Vec2>& kept) {
    // Splits at the point furthest from the straight line, as long as it is further off than the
    // tolerance. Each final stretch adds just its end, so the caller must put the first point in
    // `kept`. With a tolerance of 1, the middle of (0, 0), (5, 2), (10, 0) is 2 off and stays.
    size_t furthest = first;
    float greatest = tolerance;
    for (size_t i = first + 1; i < last; ++i)
        if (const float gap = DistanceToSegment(line[i], line[first], line[last]); gap > greatest) {
            greatest = gap;
            furthest = i;
        }
    if (furthest == first) return kept.push_back(line[last]);
    Simplify(line, first, furthest, tolerance, kept);
    Simplify(line, furthest, last, tolerance, kept);
}

} // namespace

// Each initializer uses the member before it, so the class must declare them in this order. The 2
// extra corners cover the cut fraction and the closing corner: 3.4 steps give 5 corners, the last
// at 4.
DistanceGrid::DistanceGrid(Engine::Rect area, float value)
    : origin(glm::floor(area.min())),
      count(Vec2i((area.max() - origin) / STEP) + 2),
      values(count.x * count.y, value) {}

Vec2i DistanceGrid::CellOf(Vec2 point) const {
    // Adding 0.5 rounds to the nearest corner, so 2.6 steps give 3. Points outside go to the edge.
    return {std::clamp(int((point.x - origin.x) / STEP + 0.5f), 0, count.x - 1),
            std::clamp(int((point.y - origin.y) / STEP + 0.5f), 0, count.y - 1)};
}

float DistanceGrid::Sample(Vec2 point) const {
    // Stopping short of the last corner guarantees a neighbour at `x + 1`: with 5 corners, u ends
    // at 3.99 and x at 3.
    const float u = std::clamp((point.x - origin.x) / STEP, 0.f, float(count.x) - 1.01f);
    const float v = std::clamp((point.y - origin.y) / STEP, 0.f, float(count.y) - 1.01f);
    const int x = int(u), y = int(v);
    const auto row = [&](int line) { return at(x, line) + (at(x + 1, line) - at(x, line)) * (u - float(x)); };
    return row(y) + (row(y + 1) - row(y)) * (v - float(y));
}

std::vector<std::vector<Vec2>> DistanceGrid::Contours(float level, float tolerance) const {
    // Each square links the side on which a contour enters it to the side on which it leaves. A side is named by the
    // sum of its two corners.
    struct Crossing {
        Vec2 point;
        int next;
    };
    std::map<int, Crossing> crossings;
    const auto isBelow = [&](Vec2i corner) { return at(corner.x, corner.y) < level; };
    // Both squares at a side get the same name for it, whichever way they go round. With 10
    // columns, the side from (3, 2) to (4, 2) is 4 * 20 + 7 = 87. The x sum stays below 20, so
    // names cannot clash.
    const auto nameOf = [&](Vec2i a, Vec2i b) { return (a.y + b.y) * 2 * count.x + a.x + b.x; };
    for (int y = 0; y + 1 < count.y; ++y)
        for (int x = 0; x + 1 < count.x; ++x) {
            const Vec2i corners[] = {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
            for (int side = 0; side < 4; ++side) {
                const Vec2i a = corners[side], b = corners[(side + 1) % 4];
                // A contour enters where the walk round the square drops below the level. The
                // neighbour walks the shared side the other way, so one square's exit is the
                // other's entry.
                if (isBelow(a) || !isBelow(b)) continue;
                // Goes on past corners below the level to the side that climbs out again. It ends
                // at `a` at the latest, which is not below. Two opposite low corners give two
                // separate links.
                int exit = side + 1;
                while (isBelow(corners[(exit + 1) % 4])) ++exit;
                const float share = Engine::InverseLerp(at(a.x, a.y), at(b.x, b.y), level);
                crossings[nameOf(a, b)] = {Engine::Lerp(PointOf(a.x, a.y), PointOf(b.x, b.y), share),
                                           nameOf(corners[exit % 4], corners[(exit + 1) % 4])};
            }
        }

    std::vector<std::vector<Vec2>> contours;
    while (!crossings.empty()) {
        std::vector<Vec2> loop;
        // Taking each crossing out of the map ends the loop: back at the first one, its name is
        // gone and `extract` returns an empty handle.
        for (auto crossing = crossings.extract(crossings.begin()); crossing;
             crossing = crossings.extract(crossing.mapped().next))
            loop.push_back(crossing.mapped().point);
        // Repeating the first point closes the loop, and `Simplify` keeps it as the last point.
        loop.push_back(loop[0]);
        Simplify(loop, 0, loop.size() - 1, tolerance, contours.emplace_back(1, loop[0]));
    }
    return contours;
}

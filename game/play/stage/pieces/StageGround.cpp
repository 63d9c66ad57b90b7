/*
 * Merges the floors into a lattice of distances from the edge of the ground, negative on it, and
 * derives everything else from that. On creation the lattice is sized from Extent, each floor is
 * worked in, the contours become outer walls, and the rest is gathered into rectangles. DrawShapes
 * then only paints those rectangles, so floors that change after creation have no effect on them.
 */
#include "game/play/stage/pieces/StageGround.h"

#include "game/play/stage/pieces/Wall.h"
#include "platform/assets/Fields.h"
#include "platform/assets/Templates.h"
#include "platform/render/DrawList.h"

using Engine::Rect;
using Engine::Vec2;

namespace {

/// Distances matter only this near to a floor's edge.
constexpr float FAR_FROM_EDGE = 1.5f;
/// How far the outer wall may stray from the true curve. The eye sees corners that a collider does not mind.
constexpr float SOLID_TOLERANCE = 0.015f, DRAWN_TOLERANCE = 0.004f;

// Counts how often a ray to the right of the point crosses the outline; an odd count means inside.
// The edge from the last point to the first is included, so a repeated first point does no harm.
// The test on y skips level edges, which also keeps the division from zero.
bool Encloses(const std::vector<Vec2>& outline, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
        const Vec2 a = outline[before], b = outline[i];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

/// `distances` are from the edge of the ground: negative on it.
void AddFloor(DistanceGrid& distances, const Floor& floor) {
    // A union keeps the smaller distance, a hole the larger of the value and its own negated
    // distance. Where the ground has -2, a point 0.5 inside a hole becomes max(-2, 0.5) = 0.5, off
    // the ground. The order therefore counts: a floor after a hole can cover it again.
    const auto combine = [&](float& value, float distance) {
        value = floor.hole ? std::max(value, -distance) : std::min(value, distance);
    };
    std::vector<Vec2> points = floor.WorldPoints();
    // Filling needs a closed outline. A lone point is paired with itself, so that the loop below
    // runs once, on a segment without length, and yields a disc.
    if (floor.filled || points.size() == 1) points.push_back(points[0]);
    Vec2 least = points[0], most = points[0];
    for (size_t i = 1; i < points.size(); ++i) {
        distances.ForEachNear(points[i - 1], points[i], floor.width / 2 + FAR_FROM_EDGE, [&](Vec2 point, float& value) {
            combine(value, DistanceToSegment(point, points[i - 1], points[i]) - floor.width / 2);
        });
        least = glm::min(least, points[i]);
        most = glm::max(most, points[i]);
    }
    if (!floor.filled) return;
    distances.ForEachNear(least, most, 0, [&](Vec2 point, float& value) {
        // The middle of a wide filled floor is out of reach of its outline, so it takes a flat
        // -1.5. Near the line the combining keeps a deeper value.
        if (Encloses(points, point)) combine(value, -FAR_FROM_EDGE);
    });
}

} // namespace

void Floor::Describe(Engine::Fields& fields) {
    line.Describe(fields);
    ENGINE_FIELDS(fields, width, filled, hole);
}

// Only the points go through the transform. The width is used as it stands, in world units,
// whatever the object's scale.
std::vector<Vec2> Floor::WorldPoints() const {
    std::vector<Vec2> points = line.Flatten();
    for (Vec2& point : points) point = object().TransformPoint({point, 0});
    return points;
}

void StageGround::Describe(Engine::Fields& fields) {
    Renderer::Describe(fields);
    ENGINE_FIELDS(fields, floorColor, wallColor, outsideColor);
}

Rect StageGround::Extent() const {
    // Starting from zero means that the rectangle takes in the world's origin wherever the floors
    // lie, and that a stage without floors gets an empty one there.
    Vec2 least(0), most(0);
    for (const Floor* floor : object().GetComponentsInChildren<Floor>(true))
        for (Vec2 point : floor->hole ? std::vector<Vec2>() : floor->WorldPoints()) {
            least = glm::min(least, point - floor->width / 2);
            most = glm::max(most, point + floor->width / 2);
        }
    return Rect::FromCorners(least, most);
}

void StageGround::OnCreate() {
    const Rect extent = Extent();
    // The margin leaves the lattice's rim beyond the wall's level of 0.4, which Contours needs to
    // return closed lines.
    DistanceGrid distances(Rect::FromCorners(extent.min() - FAR_FROM_EDGE, extent.max() + FAR_FROM_EDGE),
                           FAR_FROM_EDGE);
    for (const Floor* floor : object().GetComponentsInChildren<Floor>(true)) AddFloor(distances, *floor);

    auto solid = distances.Contours(Wall::DEFAULT_WIDTH / 2, SOLID_TOLERANCE);
    // The loop below pairs both lists by index, so the two calls must return their lines in the
    // same order.
    auto drawn = distances.Contours(Wall::DEFAULT_WIDTH / 2, DRAWN_TOLERANCE);
    for (size_t i = 0; i < solid.size(); ++i) {
        // A closed Line adds its first point again when flattened, so the contour's repeat is
        // dropped here. The drawn points are used as they are and keep theirs.
        solid[i].pop_back();
        const auto lay = [&](Engine::SceneObject& wall) {
            wall.GetComponent<Wall>()->line = {.points = solid[i], .closed = true};
            wall.GetComponent<Wall>()->drawnPoints = std::move(drawn[i]);
        };
        // The wall's OnCreate reads its line and drawn points, so the callback has to fill them in
        // before that runs.
        Engine::SceneObject::Instantiate(Engine::Templates::Get("Stage/OuterWall"), &object(), lay);
    }
    CollectOutside(distances);
}

void StageGround::CollectOutside(const DistanceGrid& distances) {
    // Rows of lattice cells are enough: their steps lie under the wall.
    constexpr float BEYOND = 200, STEP = DistanceGrid::STEP;
    const Rect area = distances.area();
    const float left = area.x - BEYOND, right = area.max().x + BEYOND;
    // Two wide strips cover all that lies below and above the lattice. Each row stands for a band
    // centred on its points, hence the half step.
    outside.push_back(Rect::FromCorners({left, area.y - BEYOND}, {right, area.y - STEP / 2}));
    outside.push_back(Rect::FromCorners({left, area.max().y + STEP / 2}, {right, area.max().y + BEYOND}));
    for (int y = 0; y < distances.size().y; ++y) {
        const float bottom = distances.PointOf(0, y).y - STEP / 2;
        // Holds the left end of the current outside run, and is empty while the row crosses the
        // ground. Ground whose first point is at x = 2 ends the run at 1.875.
        std::optional<float> start = left;
        for (int x = 0; x < distances.size().x; ++x) {
            const bool isOutside = distances.at(x, y) >= Wall::DEFAULT_WIDTH / 2;
            if (isOutside == start.has_value()) continue;
            const float edge = distances.PointOf(x, y).x - STEP / 2;
            if (start) outside.push_back({*start, bottom, edge - *start, STEP});
            start = isOutside ? std::optional(edge) : std::nullopt;
        }
        // A run must still be open here, so the last column has to lie outside, as the margin
        // round the floors provides.
        outside.push_back({*start, bottom, right - *start, STEP});
    }
}

void StageGround::DrawShapes(Engine::DrawList& list, Engine::Color tint) {
    for (const Rect& rect : outside) list.AddRect(rect, outsideColor * tint);
}

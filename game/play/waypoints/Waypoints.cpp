/*
 * Holds the optional behaviours of a waypoint and the components that draw paths and ellipses.
 * Random aims and the drawn outline both go through FromUnitDisc, so the outline shows exactly the
 * area that aims are taken from.
 */
#include "game/play/waypoints/Waypoints.h"

#include "game/play/waypoints/Path.h"
#include "platform/assets/Fields.h"
#include "platform/base/Random.h"
#include "platform/render/components/LineRenderer.h"

namespace Tavrin::Waypoints {
namespace {

void ShowLine(const Engine::SceneObject& object, std::vector<Engine::Vec3> points) {
    // The object must carry a line renderer beside the component that is drawn.
    const Engine::Ref<Engine::LineRenderer> line = object.GetComponent<Engine::LineRenderer>();
    line->sortingOrder = 10;
    line->points = std::move(points);
}

} // namespace

void DelayWaypoint::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, duration);
}

void RandomWaypoint::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, radiusX, radiusY, rotation);
}

Engine::Vec3 RandomWaypoint::FromUnitDisc(Engine::Vec2 point) const {
    // Scaling comes before rotation, so the radii lie along the ellipse's own axes: radii 2 and 1
    // turned by 90 degrees send (1, 0) to 2 units up. Only the object's position counts, not its
    // own rotation or scale.
    return object().position() +
           Engine::FromEuler({0, 0, rotation}) * Engine::Vec3(point.x * radiusX, point.y * radiusY, 0);
}

Engine::Vec3 RandomWaypoint::GenerateRandomPoint() const {
    return FromUnitDisc(Engine::Random::InsideUnitCircle());
}

std::vector<Engine::Vec3> RandomWaypoint::GetEllipsePoints() const {
    std::vector<Engine::Vec3> points;
    for (int i = 0; i <= ELLIPSE_RESOLUTION; ++i) {
        // The remainder brings the last angle back to exactly 0, so the outline closes without a
        // rounding gap.
        const float angle = float(i % ELLIPSE_RESOLUTION) / ELLIPSE_RESOLUTION * 2 * Engine::PI;
        points.push_back(FromUnitDisc({std::cos(angle), std::sin(angle)}));
    }
    return points;
}

void PathRenderer::OnCreate() {
    // The points are taken once, at creation.
    ShowLine(object(), Engine::Ref(object().GetComponent<Path>())->GetPoints());
}

void RandomWaypointRenderer::OnCreate() {
    ShowLine(object(), Engine::Ref(object().GetComponent<RandomWaypoint>())->GetEllipsePoints());
}

} // namespace Tavrin::Waypoints

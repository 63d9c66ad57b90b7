/*
 * Builds the waypoints of the object's Path in one pass on creation, then places the nest and the
 * riders by them. Delays and scatter are matched to waypoints by index; a list that is too short
 * leaves the remaining waypoints plain.
 */
#include "game/play/stage/pieces/Track.h"

#include "game/play/waypoints/Waypoints.h"
#include "game/play/waypoints/WaypointsMover.h"
#include "platform/assets/Fields.h"
#include "platform/assets/Templates.h"

using Engine::SceneObject;
using namespace Tavrin::Waypoints;

void Track::Describe(Engine::Fields& fields) {
    line.Describe(fields);
    ENGINE_FIELDS(fields, delays, scatter, starts, nest);
    fields.Add("rider", rider).Required();
}

void Track::OnCreate() {
    // Plain points go in unflattened even for a curve, since the path is told separately that it
    // is curved.
    std::vector<Engine::Vec2> points = line.radius > 0 ? line.Flatten() : line.points;
    // A full circle flattens to 49 points, the last upon the first. The closed path makes that
    // join itself, so 48 remain.
    if (line.radius > 0 && line.isLoop()) points.pop_back();

    Path& path = *Engine::Ref(object().GetComponent<Path>());
    path.isClosed = line.isLoop();
    path.isCurved = line.curved;
    for (size_t i = 0; i < points.size(); ++i) {
        const bool scattered = i < scatter.size() && scatter[i] > 0;
        SceneObject& waypoint = scattered ? Engine::Templates::Instantiate("Stage/Range", &object())
                                          : SceneObject::Create("waypoint", &object());
        waypoint.SetLocalPosition2D(points[i]);
        if (i < delays.size() && delays[i] > 0) waypoint.AddComponent<DelayWaypoint>().duration = delays[i];
        if (scattered) {
            auto& random = waypoint.AddComponent<RandomWaypoint>();
            random.radiusX = random.radiusY = scatter[i];
            waypoint.AddComponent<RandomWaypointRenderer>();
        }
        path.waypoints.emplace_back(waypoint);
    }

    // The checked access throws when the line has no points.
    if (nest) nest->SetLocalPosition2D(points.at(0));
    for (int start : starts)
        SceneObject::Instantiate(*rider, &object(), [&](SceneObject& copy) {
            // Set before the copy is switched on, so that it is active only once it has its start.
            copy.GetComponent<WaypointsMover>()->startWaypoint = path.waypoints.at(start);
            copy.SetActive(true);
        });
}

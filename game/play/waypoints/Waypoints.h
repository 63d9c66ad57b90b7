#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

namespace Tavrin::Waypoints {

/// Makes a mover wait each time it reaches this waypoint.
class DelayWaypoint : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    float duration = 0;
};

/// Makes a mover aim at a fresh point inside an ellipse each time it heads for this waypoint.
class RandomWaypoint : public Engine::Component {
public:
    static constexpr int ELLIPSE_RESOLUTION = 25;

    void Describe(Engine::Fields& fields) override;

    float radiusX = 0;
    float radiusY = 0;
    /// Degrees about z.
    float rotation = 0;

    Engine::Vec3 GenerateRandomPoint() const;
    /// The outline in the world. Its last point repeats the first.
    std::vector<Engine::Vec3> GetEllipsePoints() const;

private:
    Engine::Vec3 FromUnitDisc(Engine::Vec2 point) const;
};

/// Shows the `Path` of its object with that object's line renderer.
class PathRenderer : public Engine::Component {
    void OnCreate() override;
};

/// Shows the ellipse of its object's `RandomWaypoint` with that object's line renderer.
class RandomWaypointRenderer : public Engine::Component {
    void OnCreate() override;
};

} // namespace Tavrin::Waypoints

#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/scene/SceneObject.h"

namespace Tavrin::Waypoints {

/// Waypoint objects joined by straight lines or by curves. Any number of movers may travel it: each keeps its own aim
/// and its own part. Positions are in the world.
class Path : public Engine::Component {
public:
    /// A waypoint, and the point near it for which one mover heads.
    struct Aim {
        int index = 0;
        Engine::Vec3 position;
    };

    void Describe(Engine::Fields& fields) override;

    std::vector<Engine::Ref<Engine::SceneObject>> waypoints;
    /// Each waypoint's first handle, in its own space. One that is left out follows the waypoint's neighbours.
    std::vector<Engine::Vec3> bezierPoints;
    bool isCurved = false;
    /// The straight lines that stand for one curved part.
    int linesCount = 25;
    bool isClosed = false;
    /// For authoring views.
    Engine::Color color;

    int waypointsCount() const { return int(waypoints.size()); }
    /// 0 for one that is not on the path.
    int GetIndex(const Engine::SceneObject* waypoint) const;
    bool HasDelay(int index) const;
    float GetDelay(int index) const;
    /// The handle that leads on, and its mirror image that leads back.
    Engine::Vec3 GetHandle1(int index) const;
    Engine::Vec3 GetHandle2(int index) const;
    void SetHandle1(int index, Engine::Vec3 position);

    /// For a random waypoint, a new point each time.
    Aim CapturePosition(int index) const;
    /// The polyline between two aims. A curve's handles follow them.
    std::vector<Engine::Vec3> GetPart(const Aim& from, const Aim& to, bool forward) const;
    /// The point at the share `t` of a part.
    Engine::Vec3 GetPoint(const std::vector<Engine::Vec3>& part, float t) const;
    /// The whole path, for drawing.
    std::vector<Engine::Vec3> GetPoints() const;

private:
    Engine::Vec3 PositionOf(int index) const { return waypoints.at(index)->position(); }
};

/// A path as plain values, for authoring views. Play reads none of it.
struct PathData {
    std::vector<Engine::Vec3> waypoints, bezierPoints, drawPoints;
    std::vector<float> delayPoints;
    std::vector<bool> randomPoints;
    bool isClosed = false;
    bool isCurved = false;
    int linesCount = 0;
    Engine::Color color;

    void Describe(Engine::Fields& fields);
};

} // namespace Tavrin::Waypoints

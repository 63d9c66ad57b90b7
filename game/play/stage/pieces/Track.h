#pragma once

#include "game/play/stage/pieces/Line.h"
#include "platform/scene/Component.h"

/// The short way to write a waypoint path: it makes the waypoints of its object's `Path` from a line, and can put
/// several copies of its rider on it. It must come before the path's other users on the object.
class Track : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Line line;

protected:
    void OnCreate() override;

private:
    /// By waypoint: the seconds to wait there, and the radius within which it lies at random.
    std::vector<float> delays, scatter;
    Engine::Ref<Engine::SceneObject> rider;
    /// Moved to the first waypoint, if there is one.
    Engine::Ref<Engine::SceneObject> nest;
    /// The waypoints at which the riders start, one each.
    std::vector<int> starts{0};
};

#pragma once

#include "game/play/waypoints/WaypointsMover.h"

namespace Engine {
class RigidBody;
}

namespace Tavrin::Waypoints {

/// A mover that steers its object's rigid body by velocity, once each physics step.
class Rigidbody2DMover : public WaypointsMover {
public:
    void Describe(Engine::Fields& fields) override;

    /// The share of the angle still to turn that it turns in a second.
    float rotationSpeed = 10;

protected:
    void OnCreate() override;
    void OnFrame() override {}
    void OnPhysicsStep() override { Travel(); }

    void StartRunning() override;
    void StopRunning() override;
    void OnPause() override;
    void OnResume() override;
    void SetRotationAngle(float degrees) override;
    void UpdatePoint(Engine::Vec3 point) override;

private:
    Engine::Ref<Engine::RigidBody> rb;
};

} // namespace Tavrin::Waypoints

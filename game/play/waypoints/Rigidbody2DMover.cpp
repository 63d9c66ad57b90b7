/*
 * Drives the waypoint travel through a rigid body: the base class works out where to be, and this
 * class turns that point and angle into velocities. The body is awake only while the mover runs
 * and is not paused.
 */
#include "game/play/waypoints/Rigidbody2DMover.h"

#include "platform/assets/Fields.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"

namespace Tavrin::Waypoints {

void Rigidbody2DMover::Describe(Engine::Fields& fields) {
    WaypointsMover::Describe(fields);
    ENGINE_FIELDS(fields, rotationSpeed);
}

void Rigidbody2DMover::OnCreate() {
    // Must come before the base's OnCreate, which calls Run and so reaches the body through
    // StartRunning.
    rb = object().GetComponent<Engine::RigidBody>();
    WaypointsMover::OnCreate();
}

void Rigidbody2DMover::StartRunning() {
    WaypointsMover::StartRunning();
    rb->Wake();
}

void Rigidbody2DMover::StopRunning() {
    WaypointsMover::StopRunning();
    rb->Sleep();
}

void Rigidbody2DMover::OnPause() {
    rb->Sleep();
}

void Rigidbody2DMover::OnResume() {
    rb->Wake();
}

void Rigidbody2DMover::SetRotationAngle(float degrees) {
    const float turn = Engine::DeltaAngle(object().localEulerAngles().z, degrees);
    // Turning slows as the angle closes: 9 degrees left at a rotationSpeed of 10 gives 90, and
    // less than 0.1 degrees gives 0.
    rb->angularVelocity = std::abs(turn) < 0.1f ? 0 : turn * rotationSpeed;
}

void Rigidbody2DMover::UpdatePoint(Engine::Vec3 point) {
    // Covers the whole gap in one physics step, so a step of 0.02 s would turn a gap of 0.1 into a
    // velocity of 5.
    rb->velocity = Engine::Vec2(point - object().position()) / Engine::Time::PHYSICS_STEP;
}

} // namespace Tavrin::Waypoints

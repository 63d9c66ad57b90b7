/*
 * Registers the body with the physics world while it is enabled, and brings it to rest by clearing
 * its velocities together with any unspent force.
 */
#include "platform/physics/RigidBody.h"

#include "platform/assets/Fields.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {

void RigidBody::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, type, mass, velocity, angularVelocity);
}

void RigidBody::Sleep() {
    sleeping = true;
    velocity = pendingForce = {};
    angularVelocity = 0;
}

void RigidBody::OnEnable() {
    PhysicsWorld::instance().Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::instance().Remove(*this);
}

} // namespace Engine

#pragma once

#include "platform/physics/RigidBody.h"

namespace Tavrin::RigidbodyExtension {

/// Pushes the body away from the explosion for one step. The force falls to nothing at the radius, which must be
/// positive, and pulls beyond it.
void AddExplosionForce(Engine::RigidBody& body, float explosionForce, Engine::Vec3 explosionPosition,
                       float explosionRadius);
/// Adds an upward push, the weaker the nearer `upliftModifier` is to the radius.
void AddExplosionForce(Engine::RigidBody& body, float explosionForce, Engine::Vec3 explosionPosition,
                       float explosionRadius, float upliftModifier);

} // namespace Tavrin::RigidbodyExtension

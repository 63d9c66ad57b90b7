/*
 * Turns the offset between a body and an explosion into a planar force that weakens linearly with
 * distance; the uplift variant applies that force first and then a second, vertical one.
 */
#include "framework/core/physics/RigidbodyExtension.h"

#include "platform/scene/SceneObject.h"

namespace Tavrin::RigidbodyExtension {

using namespace Engine;

void AddExplosionForce(RigidBody& body, float explosionForce, Vec3 explosionPosition, float explosionRadius) {
    const Vec3 away = body.object().position() - explosionPosition;
    // With a radius of 10, a distance of 4 gives 0.6 and a distance of 15 gives -0.5. Depth counts
    // toward the distance.
    const float falloff = 1 - glm::length(away) / explosionRadius;
    body.AddForce(falloff * explosionForce * Vec2(Normalized(away)));
}

void AddExplosionForce(RigidBody& body, float explosionForce, Vec3 explosionPosition, float explosionRadius,
                       float upliftModifier) {
    AddExplosionForce(body, explosionForce, explosionPosition, explosionRadius);
    // Independent of the body's distance: an `upliftModifier` of 4 and a radius of 10 add 0.6 of
    // the force.
    body.AddForce({0, (1 - upliftModifier / explosionRadius) * explosionForce});
}

} // namespace Tavrin::RigidbodyExtension

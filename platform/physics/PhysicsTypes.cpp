/*
 * Registers four colliders, two volumes and the rigid body with `Types`, one call for each, so a
 * further component type needs its own line here.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/assets/Types.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Volume.h"

namespace Engine {

void RegisterPhysicsTypes() {
    Types::Register<BoxCollider>();
    Types::Register<BoxVolume>();
    Types::Register<ChainCollider>();
    Types::Register<CircleCollider>();
    Types::Register<PolygonCollider>();
    Types::Register<RigidBody>();
    Types::Register<SphereVolume>();
}

} // namespace Engine

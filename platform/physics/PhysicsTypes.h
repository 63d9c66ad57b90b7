#pragma once

namespace Engine {

/// Makes the colliders, volumes and the rigid body known to templates.
void RegisterPhysicsTypes();

} // namespace Engine

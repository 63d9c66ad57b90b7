/*
 * Changes the collider's `center` in place: the setters overwrite one coordinate and leave the
 * other two, while the adders shift it by a signed amount, so repeated calls add up.
 */
#pragma once

#include "platform/physics/Volume.h"

/// Moves the centre of a sphere or a box within its object.
namespace Tavrin::ColliderExtension {

inline void SetCenterX(Engine::Volume& collider, float v) {
    collider.center.x = v;
}
inline void SetCenterY(Engine::Volume& collider, float v) {
    collider.center.y = v;
}
inline void SetCenterZ(Engine::Volume& collider, float v) {
    collider.center.z = v;
}

inline void AddCenterX(Engine::Volume& collider, float v) {
    collider.center.x += v;
}
inline void AddCenterY(Engine::Volume& collider, float v) {
    collider.center.y += v;
}
inline void AddCenterZ(Engine::Volume& collider, float v) {
    collider.center.z += v;
}

inline void AddCenter(Engine::Volume& collider, Engine::Vec3 v) {
    collider.center += v;
}

} // namespace Tavrin::ColliderExtension

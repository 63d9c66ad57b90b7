#pragma once

#include "platform/base/Math.h"

namespace Engine {

class Collider;

/// Two solid colliders touching, as one of them sees it.
struct Collision {
    Collider& other;
    Vec2 point;
    /// Points out of the other collider, toward the one that is told.
    Vec2 normal;
};

/// Implemented by a component that wants the contacts of its object's colliders, or of those of its `RigidBody`.
///
/// Notices come after the physics step, so a handler may change or destroy anything. They come in the order in which
/// the colliders were enabled, and one whose collider was switched off meanwhile is dropped. The other side's tag is
/// `other.object().tag`.
class ContactHandler {
public:
    /// An overlap in which either collider is a trigger.
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}
    /// Comes again, without an end between, on meeting another face of the same collider, as in the corner of a room.
    virtual void OnCollisionBegin(const Collision&) {}
    virtual void OnCollisionEnd(Collider& /*other*/) {}

protected:
    ~ContactHandler() = default;
};

} // namespace Engine

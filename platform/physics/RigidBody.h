#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Engine {

/// Makes the colliders on and below its object one moving thing that has contacts with all others. It may be moved by
/// its velocity or by placing its object. The world is seen from above: there is no gravity and no friction, and a
/// contact never spins a body.
class RigidBody : public Component {
public:
    enum class Type {
        /// Goes exactly where it is sent, through anything. It reports its contacts all the same.
        Kinematic,
        /// Is stopped by solid colliders, and obeys forces.
        Dynamic,
    };

    void Describe(Fields& fields) override;

    Type type = Type::Kinematic;
    float mass = 1;
    /// World units a second.
    Vec2 velocity;
    /// Degrees a second, counter-clockwise.
    float angularVelocity = 0;

    /// Pushes a dynamic body throughout the next physics step.
    void AddForce(Vec2 force) { pendingForce += force; }
    /// Brings the body to rest. `Wake`, a new velocity or a force ends the sleep.
    void Sleep();
    void Wake() { sleeping = false; }
    bool isSleeping() const { return sleeping; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Vec2 pendingForce;
    bool sleeping = false;
};
ENGINE_ENUM(RigidBody::Type, Kinematic, Dynamic)

} // namespace Engine

#pragma once

#include "platform/scene/SceneObject.h"

namespace Engine {
class Collider;
}

/// An object tagged "trigger" that acts when the snake's head touches it.
class VTrigger : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void StartAction() {}

protected:
    /// Switches the collider off if this trigger acts only once, and answers whether it does.
    bool SpendIfOneShot();
    void ToggleCollider(bool enabled);

private:
    Engine::Ref<Engine::Collider> collider2D;
    bool oneShot = true;
};

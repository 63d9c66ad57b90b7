#pragma once

#include "framework/ui/animation/FrameAnimation.h"
#include "platform/render/components/SpriteRenderer.h"

namespace Tavrin {

using SpriteAnimationInfo = AnimationFrame<Engine::SpritePtr>;

/// A frame animation of a sprite in the scene.
class SpriteAnimation : public FrameAnimationOf<Engine::SpriteRenderer, Engine::SpritePtr> {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SpriteRenderer> target() const { return sprTarget; }

    /// Destroys at once the target's `SpriteObject`, if it has one, and otherwise the animation's own object. Offered
    /// to callback lists.
    void Dispose();
};

} // namespace Tavrin

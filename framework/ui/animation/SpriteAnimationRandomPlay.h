#pragma once

#include "framework/runtime/tasks/Task.h"
#include "framework/ui/animation/SpriteAnimation.h"

namespace Tavrin {

/// Replays a sprite animation after random pauses, as an eye blinks.
class SpriteAnimationRandomPlay : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<SpriteAnimation> anim;
    /// In seconds of game time: the wait before the first pass, and the bounds of the pause between passes.
    float startDelay = 0;
    float delayRangeMin = 2;
    float delayRangeMax = 5;
    /// Hides the animation's object between passes.
    bool disableOnEnd = false;

    Engine::Ref<SpriteAnimation> spriteAnimation() const { return anim; }
    Engine::Ref<Engine::SpriteRenderer> target() const { return anim->target(); }

    /// Starts a pass now, in place of the one that was due. Offered to callback lists.
    void Play();

protected:
    void OnCreate() override;

private:
    void PlayAfter(float delay);

    Task delayCall;
};

} // namespace Tavrin

#pragma once

#include "framework/runtime/tasks/Task.h"
#include "platform/motion/ClipPlayer.h"

namespace Tavrin {

/// Replays a clip of `anim` after random pauses. A ping-pong clip goes there and back before each pause.
class AnimationRandomPlay : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::ClipPlayer> anim;
    /// The name of the clip replayed; by default the player's default clip.
    std::string clip;
    bool autoStart = true;
    /// The wait before a play that `Play` starts, in seconds.
    float startDelayRangeMin = 0;
    float startDelayRangeMax = 0;
    /// The pause between plays.
    float delayRangeMin = 2;
    float delayRangeMax = 5;

    /// Null without a player or without that clip.
    Engine::Clip* targetClip() const;
    /// Offered to callback lists, so that one without `autoStart` can be started.
    void Play();

protected:
    void OnCreate() override;
    void OnEnable() override { TakeOverClip(); }
    void OnFirstFrame() override { TakeOverClip(); }
    void OnDisable() override;

private:
    void TakeOverClip();
    void SetDirection(int value);
    void PlayClip();
    void PlayAfter(float leastDelay, float mostDelay);
    void OnEnd();

    Engine::ClipWrap wrapMode = Engine::ClipWrap::Once;
    int direction = 1;
    Task delayCall;
};

} // namespace Tavrin

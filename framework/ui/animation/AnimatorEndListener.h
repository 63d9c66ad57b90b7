#pragma once

#include <string>

#include "platform/motion/ClipStateMachine.h"

namespace Tavrin {

/// Plays a state of a state machine's first layer, and calls back when it has run to its end. A looping state never
/// does, unless its clip has the event "OnEnd".
///
/// Callback lists can name "Play:<state>" (without a state, the present clip's), "Stop" and "SetSpeed:<speed>".
class AnimatorEndListener : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::ClipStateMachine> anim;

    bool isPlaying() const { return playing; }
    void Play(const std::string& name, Engine::Action callback = {});
    /// The state that is named like the present clip.
    void Play(Engine::Action callback = {});
    /// Freezes and disables the machine, without calling back.
    void Stop();
    void SetSpeed(float speed) { anim->speed = speed; }

private:
    void OnFrame() override;
    void OnEnd();

    Engine::Action onEnd;
    std::string stateName;
    bool playing = false;
};

} // namespace Tavrin

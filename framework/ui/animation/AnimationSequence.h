#pragma once

#include <map>
#include <vector>

#include "framework/runtime/tasks/Task.h"
#include "platform/motion/ClipPlayer.h"

namespace Tavrin {

/// Starts the default clips of several players, each after its own delay, and calls back when the last one ends.
class AnimationSequence : public Engine::Component {
public:
    struct SequenceItem {
        Engine::Ref<Engine::ClipPlayer> anim;
        float delay = 0;

        void Describe(Engine::Fields& fields) { ENGINE_FIELDS(fields, anim, delay); }
        Engine::Clip* clip() const { return anim ? anim->defaultClip() : nullptr; }
        float duration() const { return (clip() ? clip()->length : 0) + delay; }
    };

    /// Offers `Play` and `Stop` to callback lists.
    void Describe(Engine::Fields& fields) override;

    bool autoPlay = true;
    std::vector<SequenceItem> items;

    float duration() const;
    bool isPlaying() const;

    void Play(Engine::Action onEnd = {});
    /// Cancels the delayed starts and the callback, and stops the players.
    void Stop();
    /// Activates the player's object and plays its default clip, after that much game time.
    void AddDelayPlay(Engine::ClipPlayer& anim, float delay);
    /// Calls back once, at the end of the clip.
    void AddEvent(Engine::Clip& clip, Engine::Action onEvent = {});

protected:
    void OnFirstFrame() override;

private:
    void OnAnimationEvent(Engine::Clip& clip);

    std::map<const Engine::Clip*, Task> delays;
    std::map<const Engine::Clip*, Engine::Action> events;
};

} // namespace Tavrin

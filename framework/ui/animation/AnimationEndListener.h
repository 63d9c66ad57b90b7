#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/tasks/Task.h"
#include "platform/motion/ClipPlayer.h"

namespace Tavrin {

/// Plays clips and calls back at their end, so that a screen can chain its flow on an animation.
///
/// Every start activates the listener's object, cancels a delayed start, and replaces the events of the clip. Without
/// a name the default clip is meant, and without a speed the clip keeps its own. Without `anim` nothing happens.
///
/// Templates can wire a button to the actions "Play:<clip>", "Cross:<clip>", "PlaySequence:<clip>,<clip>",
/// "Resume:<progress>" and "Stop" ("Stop:true" leaves the last pose), and a clip's event to "OnEnd".
class AnimationEndListener : public Engine::Component {
public:
    /// What becomes of the listener's object at the end of a clip.
    enum class ActionPreset { None, Deactivate, Destroy };
    using Action = Engine::Action;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::ClipPlayer> anim;
    /// The name of the clip whose events `Stop` and destruction clear.
    std::string clip;
    ActionPreset onEndAction = ActionPreset::None;

    Engine::ClipPlayer* targetAnimation() const { return anim.get(); }
    Engine::Clip* targetClip() const { return anim ? anim->FindClip(clip) : nullptr; }
    const std::string& lastPlayedClip() const { return lastPlayed; }
    /// Of the default clip.
    float duration() const;
    bool isPlaying() const;

    void Play(Action onEnd = {}, std::optional<float> speed = {});
    void Play(const std::string& name, Action onEnd = {}, std::optional<float> speed = {});
    void Play(float delay, Action onEnd = {}, float speed = 1);
    void Play(float delay, const std::string& name, Action onEnd = {}, float speed = 1);
    /// Like `Play`, but with a cross-fade.
    void Cross(Action onEnd = {}, std::optional<float> speed = {});
    void Cross(const std::string& name, Action onEnd = {}, std::optional<float> speed = {});
    void Cross(float delay, Action onEnd = {}, float speed = 1);
    void Cross(float delay, const std::string& name, Action onEnd = {}, float speed = 1);
    /// The delay comes before the first clip and `onEnd` after the last; at once, if there are none.
    void PlaySequence(const std::vector<std::string>& names, Action onEnd = {}, float speed = 1);
    void PlaySequence(float delay, const std::vector<std::string>& names, Action onEnd = {}, float speed = 1);
    /// Starts at `progress`, from 0 to 1, in the manner of the last start.
    void Resume(float progress, Action onEnd = {}, float speed = 1);
    void Resume(float progress, const std::string& name, Action onEnd = {}, float speed = 1);
    /// Cancels everything without calling back. `forceEnd` leaves the default clip's last pose.
    void Stop(bool forceEnd = false);

    /// Makes the end of `target` this listener's. Without a callback, an earlier one that has not run stays.
    void AddEndEventTo(Engine::Clip& target, Action callback = {});

protected:
    void OnDestroy() override;

private:
    struct Start {
        std::string name;
        Action onEnd;
        std::optional<float> speed;
        bool crossFade = false;
        float progress = 0;
    };

    std::string defaultName() const;
    void Begin(const Start& start);
    void BeginAfter(float delay, const Start& start);
    void StepSequence(float delay, Action afterLast, float speed);
    void Cancel();
    void OnEnd();

    std::string lastPlayed;
    Action pendingEnd;
    bool isCrossFade = false;
    Task delayCall;
    std::deque<std::string> sequence;
};
ENGINE_ENUM(AnimationEndListener::ActionPreset, None, Deactivate, Destroy)

} // namespace Tavrin

#pragma once

#include <memory>
#include <optional>

#include "platform/base/Delegate.h"
#include "platform/base/Math.h"
#include "platform/motion/Ease.h"

namespace Engine {

class SceneObject;
struct RunningTween;

/// A weak handle on a tween. Dropping it leaves the tween running, and once that is over the handle does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<RunningTween> running) : tween(std::move(running)) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Runs on real time, whatever the time scale.
    Tween IgnoreTimeScale() const;
    /// The tween ends with its target, and `Tweens::KillTarget` finds it.
    Tween SetTarget(const Object* target) const;
    /// Runs after the last update. A killed tween does not complete.
    Tween OnComplete(Action action) const;

    bool running() const;
    void Kill() const;

private:
    std::weak_ptr<RunningTween> tween;
};

/// Values that change over time. Tweens advance once a frame, after routines, and never inside the call that starts
/// them. One whose callback has an owner ends with that owner.
namespace Tweens {

/// Hands `update` a number that goes from `from` to `to`.
Tween Number(float from, float to, float seconds, Delegate<void(float)> update);

/// Carries a property of `target` (a number, vector or colour) from what it is when the tween begins to `end`.
template <class T, class Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, T end, float seconds) {
    const auto update = [get, set, end, start = std::make_shared<std::optional<T>>()](float share) {
        if (!*start) *start = get();
        set(share == 1 ? end : LerpUnclamped(**start, end, share));
    };
    return Number(0, 1, seconds, update).SetTarget(&target);
}

Tween DelayedCall(float seconds, Action action, bool ignoreTimeScale = true);

/// Jolts the object about its local position, and leaves it where it was, even when killed. `strength` is the reach
/// in local units, `vibrato` the jolts a second, and `randomness` the degrees by which one may stray from straight
/// back.
Tween Shake(SceneObject& object, float seconds, float strength, int vibrato = 10, float randomness = 90,
            bool fadeOut = true);

void KillTarget(const Object* target);
void KillAll();

} // namespace Tweens
} // namespace Engine

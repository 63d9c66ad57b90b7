/*
 * Moves numbers over time and hands each new value to a callback. `Tweens::Number` puts a
 * `RunningTween` in a shared list and the other starters build on it; the list owns the tweens,
 * while a `Tween` handle looks its state up weakly on each call. The animation phase advances what
 * is running, then removes what is over. Killing only marks a tween, so a callback may do it while
 * the list is being walked.
 */
#include "platform/motion/Tween.h"

#include <vector>

#include "platform/base/Random.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace Engine {

struct RunningTween {
    float from, to, duration;
    Delegate<void(float)> update;
    Action onComplete;
    /// Undoes what a tween that is cut short must not leave behind.
    Action onKill;
    std::optional<Ref<const Object>> target;
    Ease ease = Ease::OutQuad;
    /// Negative during the delay.
    double elapsed = 0;
    bool realTime = false;
    bool over = false;

    // Without a target a tween runs freely, but one whose target has died, or was set to null,
    // counts as finished.
    bool running() const { return !over && update && (!target || *target); }

    // The exchange lets `onKill` run at most once, and not at all after completion.
    void Kill() {
        if (!std::exchange(over, true)) onKill();
    }

    void Advance() {
        // A delay is a negative start. With 0.1 s of it and frames of 0.04 s, `elapsed` goes
        // -0.06, -0.02, 0.02, and the first update already counts those 0.02 s.
        elapsed += realTime ? Time::unscaledDelta() : Time::delta();
        if (elapsed < 0) return;
        // A duration of 0 takes the first branch, so 0 is never divided by 0.
        const float share = Eased(ease, elapsed >= duration ? 1 : float(elapsed / duration));
        if (!Log::Guard([&] { update(share == 1 ? to : LerpUnclamped(from, to, share)); })) Kill();
        // `over` is set before the call, so `onComplete` already sees a finished tween. One that
        // was killed during its update does not get here.
        if (elapsed >= duration && !std::exchange(over, true)) Log::Guard(onComplete);
    }
};

namespace {

using TweenList = std::vector<std::shared_ptr<RunningTween>>;

TweenList& runningTweens() {
    static TweenList& list = *[] {
        FrameLoop::On(FrameLoop::Phase::Animation).Add([] {
            // Walks a copy, because a callback may start tweens and make the list reallocate. The
            // new ones wait for the next frame.
            for (const auto& tween : TweenList(runningTweens()))
                if (tween->running()) tween->Advance();
            std::erase_if(runningTweens(), [](const auto& tween) { return !tween->running(); });
        });
        return new TweenList;
    }();
    return list;
}

/// The points that a shake passes through, from rest to rest.
std::vector<Vec2> ShakePath(int jolts, float strength, float randomness, bool fadeOut) {
    std::vector<Vec2> path(jolts + 1);
    float degrees = Random::Range(0.f, 360.f);
    for (int i = 1; i < jolts; ++i) {
        degrees += 180 + Random::Range(-randomness, randomness);
        // With 5 jolts and a strength of 10, the fading reaches are 10, 7.5, 5 and 2.5.
        const float reach = fadeOut ? strength * float(jolts - i) / float(jolts - 1) : strength;
        path[i] = reach * Vec2(std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD));
    }
    return path;
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = tween.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // On a tween that has already begun, this starts its clock again.
    if (const auto state = tween.lock()) state->elapsed = -seconds;
    return *this;
}

Tween Tween::IgnoreTimeScale() const {
    if (const auto state = tween.lock()) state->realTime = true;
    return *this;
}

Tween Tween::SetTarget(const Object* target) const {
    if (const auto state = tween.lock()) state->target = target;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (const auto state = tween.lock()) state->onComplete = std::move(action);
    return *this;
}

bool Tween::running() const {
    const auto state = tween.lock();
    return state && state->running();
}

void Tween::Kill() const {
    if (const auto state = tween.lock()) state->Kill();
}

Tween Tweens::Number(float from, float to, float seconds, Delegate<void(float)> update) {
    return Tween(runningTweens().emplace_back(new RunningTween{from, to, seconds, std::move(update)}));
}

Tween Tweens::DelayedCall(float seconds, Action action, bool ignoreTimeScale) {
    // The update does nothing but must exist, since a tween without one does not count as running.
    // The owner becomes the target, so the call is dropped when the owner dies.
    const Tween call = Number(0, 1, seconds, [](float) {}).OnComplete(action);
    if (action.owner()) call.SetTarget(action.owner());
    return ignoreTimeScale ? call.IgnoreTimeScale() : call;
}

Tween Tweens::Shake(SceneObject& object, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    // Ten jolts a second for 0.55 s make 5. At least two are needed for one point between the
    // resting ends.
    const int jolts = std::max(TruncateToInt(float(vibrato) * seconds), 2);
    // Only the change of the offset is applied, so that shakes add up with each other and with other movement.
    const Delegate<void(float)> moveTo{&object, [&object, jolts, path = ShakePath(jolts, strength, randomness, fadeOut),
                                                 applied = Vec2()](float along) mutable {
                                           // `along` 2.25 lies a quarter of the way from point 2
                                           // to point 3. At the very end the index is held back by
                                           // one, so that `path[i + 1]` exists.
                                           const int i = std::min(int(along), jolts - 1);
                                           const Vec2 offset = Lerp(path[i], path[i + 1], along - float(i));
                                           object.SetLocalPosition2D(Vec2(object.localPosition()) - applied + offset);
                                           applied = offset;
                                       }};
    const Tween shake = Number(0, float(jolts), seconds, moveTo).SetEase(Ease::Linear).SetTarget(&object);
    // The last entry is still the tween that `Number` added, as the setters add none.
    runningTweens().back()->onKill = [moveTo] { moveTo(0); };
    return shake;
}

void Tweens::KillTarget(const Object* target) {
    for (const auto& tween : runningTweens())
        if (tween->target && tween->target->get() == target) tween->Kill();
}

void Tweens::KillAll() {
    for (const auto& tween : runningTweens()) tween->Kill();
}

} // namespace Engine

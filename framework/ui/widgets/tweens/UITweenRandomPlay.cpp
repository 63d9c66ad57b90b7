/*
 * Replays a tweener without end by taking over its looping. The tweener is switched to play once,
 * so each play ends in OnTweenFinished, which either reverses it at once or schedules the next
 * replay after a random wait.
 */
#include "framework/ui/widgets/tweens/UITweenRandomPlay.h"

#include "framework/core/math/MathUtil.h"
#include "framework/runtime/tasks/TaskUtil.h"

using namespace Engine;

namespace Tavrin {

void UITweenRandomPlay::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, tween, delayRangeMin, delayRangeMax);
}

void UITweenRandomPlay::OnCreate() {
    if (!tween) tween = object().GetComponent<Tweener>();
    style = std::exchange(tween->style, Tweener::Style::Once);
    delay = tween->delay;
    tween->onFinished.Add({this, &UITweenRandomPlay::OnTweenFinished});
    tween->PlayForward();
}

void UITweenRandomPlay::OnTweenFinished() {
    if (!tween) return;
    delayCall.Stop();
    tween->delay = delay;
    // Ping-pong runs forward, flips `direction` to -1 and reverses with no pause; the next finish
    // flips it to 1 and falls through to the wait.
    if (style == Tweener::Style::PingPong) {
        direction = -direction;
        if (direction < 0) return tween->PlayReverse();
    }
    // A tweener that stands at its end has nothing left to play forward, so it starts over.
    delayCall =
        TaskUtil::DelayCall(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax), {tween.get(), &Tweener::Replay});
}

} // namespace Tavrin

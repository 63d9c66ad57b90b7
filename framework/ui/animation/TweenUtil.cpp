/*
 * Wraps the tween library for time scale and delays, and translates eases to and from indexes.
 */
#include "framework/ui/animation/TweenUtil.h"

#include "platform/scene/Time.h"

namespace Tavrin::TweenUtil {

using namespace Engine;

Tween TimeScaleTo(float timeScale, float duration) {
    return Tweens::Number(Time::scale(), timeScale, duration, &Time::SetScale).IgnoreTimeScale();
}

Tween DelayedCall(float delay, Action callback) {
    return Tweens::DelayedCall(delay, std::move(callback));
}

Tween DelayCall(float delay, Action callback) {
    return DelayedCall(delay, std::move(callback));
}

int ConvertEaseType(Ease ease) {
    return ease >= Ease::InSine && ease <= Ease::InOutBounce ? int(ease) - 1 : 0;
}

Ease ConvertEaseType(int index) {
    // The upper bound comes from the other overload, so that both agree: index 30 gives Ease(31),
    // which converts back to 30. This needs the curves to be consecutive in the enum.
    return index >= 1 && index <= ConvertEaseType(Ease::InOutBounce) ? Ease(index + 1) : Ease::Linear;
}

} // namespace Tavrin::TweenUtil

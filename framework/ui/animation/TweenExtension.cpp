/*
 * Builds tweens from a getter, a setter and an end value, or, for a swing, from a number that runs
 * from 0 to 1. The lambdas hold only a reference to the widget, bar or object, so the tween is
 * given that thing as well, to end with it.
 */
#include "framework/ui/animation/TweenExtension.h"

#include "framework/runtime/objects/TransformExtension.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/ProgressBar.h"

namespace Tavrin::TweenExtension {

using namespace Engine;

Tween ColorTo(Widget& widget, Color endValue, float duration) {
    return Tweens::To(
        widget, [&] { return widget.color; }, [&](Color color) { widget.color = color; }, endValue, duration);
}

Tween FadeTo(Widget& widget, float endValue, float duration) {
    return Tweens::To(
        widget, [&] { return widget.alpha; }, [&](float alpha) { widget.alpha = alpha; }, endValue, duration);
}

Tween ProgressTo(ProgressBar& bar, float endValue, float duration) {
    return Tweens::To(
        bar, [&] { return bar.value(); }, [&](float value) { bar.SetValue(value); }, endValue, duration);
}

Tween RotateAroundTo(SceneObject& object, Vec3 pivot, Vec3 axis, float degree, float duration, bool checkLast) {
    const auto swing = [=, &object, position = object.position(), rotation = object.rotation()](float share) {
        // Each step turns the start position and rotation, captured by value, by a share of the
        // whole angle, so that rounding does not add up. For 90 degrees, a share of 0.5 gives 45.
        const Quat turn = glm::angleAxis(degree * share * DEG_TO_RAD, Normalized(axis));
        object.SetPosition(pivot + turn * (position - pivot));
        object.SetRotation(turn * rotation);
    };
    const Tween tween = Tweens::Number(0, 1, duration, {&object, swing}).SetEase(Ease::Linear);
    return checkLast ? tween.OnComplete({&object, [&object] { TransformExtension::Flush(object); }}) : tween;
}

} // namespace Tavrin::TweenExtension

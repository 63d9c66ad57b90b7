#include "framework/ui/widgets/tweens/TweenProgressBar.h"

using namespace Engine;

namespace Tavrin {

TweenProgressBar& TweenProgressBar::Begin(SceneObject& object, float duration, float from, float to) {
    auto& tween = Tweener::Begin<TweenProgressBar>(object, duration);
    tween.SetProgress(from);
    tween.Aim(nullptr, from, to);
    return tween;
}

TweenProgressBar& TweenProgressBar::Begin(SceneObject& object, float duration, float to) {
    return Start<TweenProgressBar>(object, nullptr, duration, to);
}

TweenProgressBar& TweenProgressBar::Begin(ProgressBar& bar, float duration, float to) {
    return Start<TweenProgressBar>(bar.object(), &bar, duration, to);
}

TweenProgressBar& TweenProgressBar::Begin(ProgressBar& bar, float to, float speed, float maxDuration) {
    TweenProgressBar& tween = Begin(bar, 1, to);
    tween.Pace(speed, maxDuration);
    return tween;
}

void TweenProgressBar::Describe(Fields& fields) {
    Tweener::Describe(fields);
    ENGINE_FIELDS(fields, from, to, slider);
    fields.AddAction("SetValue", this, &TweenProgressBar::SetValue);
}

void TweenProgressBar::Aim(ProgressBar* newBar, float start, float end) {
    if (newBar) slider = newBar;
    from = start;
    to = end;
    if (duration <= 0)
        JumpToEnd();
    else
        Apply(0, false);
}

void TweenProgressBar::Pace(float speed, float maxDuration) {
    constexpr float SHORTEST = 0.1f;
    duration = std::max(SHORTEST, speed == 0 ? maxDuration : std::min(std::abs(to - from) / speed, maxDuration));
    if (speed < 0) JumpToEnd();
}

ProgressBar* TweenProgressBar::bar() const {
    return slider ? slider.get() : object().GetComponent<ProgressBar>();
}

float TweenProgressBar::value() const {
    return bar() ? bar()->value() : 0;
}

void TweenProgressBar::SetValue(float value) {
    SetProgress(value);
    if (bar()) bar()->SetValue(value);
}

void TweenProgressBar::OnCreate() {
    slider = bar();
    // One that was sent to its end while still hidden stays there.
    if (progress() < 1) Apply(0, false);
}

void TweenProgressBar::OnDisable() {
    Sample(1, true);
    SetEnabled(false);
}

void TweenProgressBar::Apply(float eased, bool) {
    if (bar()) bar()->SetValue(Lerp(from, to, eased));
}

} // namespace Tavrin

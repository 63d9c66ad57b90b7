#include "framework/ui/widgets/tweens/TweenLabelCounter.h"

#include "framework/core/text/GlobalizationExtension.h"
#include "framework/ui/localization/Localization2.h"

using namespace Engine;

namespace Tavrin {

TweenLabelCounter& TweenLabelCounter::Begin(SceneObject& object, float duration, int from, int to) {
    auto& counter = Tweener::Begin<TweenLabelCounter>(object, duration);
    counter.from = counter.count = from;
    counter.to = to;
    if (duration <= 0) counter.JumpToEnd();
    return counter;
}

TweenLabelCounter& TweenLabelCounter::Begin(SceneObject& object, float duration, int to) {
    const auto* counter = object.GetComponent<TweenLabelCounter>();
    return Begin(object, duration, counter ? counter->count : 0, to);
}

void TweenLabelCounter::Describe(Fields& fields) {
    Tweener::Describe(fields);
    fields.Add("format", format).Names("text");
    ENGINE_FIELDS(fields, from, to, uiLabel, formatN0, useDynamicDuration, stepDuration, incrPerStep, durationMin,
                  durationMax, onChange);
    fields.AddAction("SetValue", Fields::NamedAction(this, [this](const std::string& count) {
                         SetValue(ParseActionArgument<int>(count), true);
                     }));
    fields.AddAction("IncrCount", this, &TweenLabelCounter::IncrCount);
    fields.AddAction("UpdateLabel", Action(this, &TweenLabelCounter::UpdateLabel));
}

void TweenLabelCounter::OnCreate() {
    // One that was told its count while still hidden keeps it.
    if (progress() == 0) count = from;
}

void TweenLabelCounter::Apply(float eased, bool) {
    const int before = count;
    // A float cannot hold every large count, and the last one shown must be exact.
    count = eased == 1 ? to : CeilToInt(float(int64_t(to) - from) * eased + float(from));
    UpdateLabel();
    if (count != before) onChange.Invoke();
}

void TweenLabelCounter::UpdateLabel() {
    if (!uiLabel) uiLabel = object().GetComponent<Label>();
    if (!uiLabel) return;
    const std::string number = formatN0 ? GlobalizationExtension::ToStringC(count, "N0") : ToText(count);
    uiLabel->SetText(format.empty() ? number : Format(Localization2::GetIfKey(format), number));
}

void TweenLabelCounter::IncrCount(int amount) {
    if (progress() < 1) SetProgress(progress() + progressPerSecond() * float(amount));
}

void TweenLabelCounter::SetValue(int v, bool withTween) {
    if (withTween) {
        Begin(object(), DurationTo(v), count, v);
    } else {
        SetProgress(1);
        from = to = count = v;
    }
}

void TweenLabelCounter::SetValue(int start, int end, bool withTween) {
    SetValue(start, false);
    SetValue(end, withTween);
}

float TweenLabelCounter::DurationTo(int target) const {
    if (!useDynamicDuration) return duration;
    const int64_t steps = incrPerStep >= 1 ? std::abs(int64_t(target) - count) / incrPerStep : 1;
    float seconds = float(steps) * stepDuration;
    if (durationMin > 0) seconds = std::max(seconds, durationMin);
    if (durationMax > 0) seconds = std::min(seconds, durationMax);
    return seconds;
}

} // namespace Tavrin

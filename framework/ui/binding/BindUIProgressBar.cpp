/*
 * Shows a bound number as the filled part of a bar, at once or by animation. `OnValueChanged`
 * reverses and clamps the value, then hands it to `UpdateTween` if `tweenProgress` is set and to
 * `UpdateDirect` if not. The named actions go straight to those two, so their numbers are taken as
 * given.
 */
#include "framework/ui/binding/BindUIProgressBar.h"

#include "framework/ui/widgets/tweens/TweenProgressBar.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/NumberText.h"
#include "platform/widgets/controls/ProgressBar.h"

namespace Tavrin {

void BindUIProgressBar::Describe(Engine::Fields& fields) {
    DataSetter::Describe(fields);
    ENGINE_FIELDS(fields, uiProgress, tweenProgress, reversed);
    pace.Describe(fields);
    using Engine::Fields;
    const auto fraction = [](const std::string& text) {
        // The invariant culture reads an authored "0.5" the same way whatever decimal sign the
        // player's language uses.
        return Engine::Parse<float>(text, Engine::Culture::Invariant());
    };
    fields.AddAction("UpdateDirect", Fields::NamedAction(this, [this, fraction](const std::string& value) {
                         UpdateDirect(fraction(value));
                     }));
    fields.AddAction("UpdateTween", Fields::NamedAction(this, [this, fraction](const std::string& value) {
                         UpdateTween(fraction(value));
                     }));
}

void BindUIProgressBar::OnValueChanged(const float& newValue) {
    // Reversing comes before clamping: 0.25 becomes 0.75, and 1.2 becomes -0.2, which is then
    // raised to 0.
    const float wanted = reversed ? 1 - newValue : newValue;
    const float fraction = wanted > 0 ? std::min(wanted, 1.f) : 0; // Also turns NaN into 0.
    const auto update = [&] {
        tweenProgress ? UpdateTween(fraction) : UpdateDirect(fraction);
        // Reached only if the update did not throw, so `currValue` otherwise keeps the former
        // fraction.
        target = fraction;
    };
    Guarded("OnValueChanged", update, [&] { return Engine::Format("{0:0.00} ({1:0.00})", newValue, fraction); });
}

void BindUIProgressBar::UpdateDirect(float fraction) {
    if (uiProgress->value() != fraction) uiProgress->SetValue(fraction);
}

void BindUIProgressBar::UpdateTween(float fraction) {
    if (std::exchange(isInited, true)) {
        // From the second value on, this route reads `uiProgress` as well as `tweenProgress`. With
        // 0.25 shown, a new fraction of 0.75, `duration` 1 and `amountPerDuration` 0.25, the
        // animation takes 2 seconds.
        const float shown = uiProgress->value();
        TweenProgressBar::Begin(tweenProgress->object(), pace.DurationOf(std::abs(fraction - shown)), shown, fraction);
    } else {
        tweenProgress->from = tweenProgress->to = fraction;
        tweenProgress->Sample(1, true);
    }
}

} // namespace Tavrin

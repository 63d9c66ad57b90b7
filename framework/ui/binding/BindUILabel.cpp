/*
 * Shows a bound string on a label by one of three routes, and remembers it for a change of
 * language. New values and language changes both pass through `Show`, which runs `UpdateText`
 * under `Guarded`; the references that are set decide the route. The named update actions call the
 * same methods without that guard.
 */
#include "framework/ui/binding/BindUILabel.h"

#include "framework/ui/localization/Localization2.h"
#include "framework/ui/localization/UILocalize2.h"
#include "framework/ui/widgets/tweens/TweenLabelCounter.h"
#include "platform/assets/TextTable.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/visuals/Label.h"

namespace Tavrin {

void BindUILabel::Describe(Engine::Fields& fields) {
    DataSetter::Describe(fields);
    ENGINE_FIELDS(fields, uiLocalize, uiLabel, tweenLabel);
    fields.Add("format", format).Names("text");
    pace.Describe(fields);
    using Engine::Fields;
    fields.AddAction("UpdateText", Fields::NamedAction(this, [this](const std::string& value) { UpdateText(value); }));
    fields.AddAction("UpdateDirect",
                     Fields::NamedAction(this, [this](const std::string& value) { UpdateDirect(value); }));
    fields.AddAction("UpdateTween",
                     Fields::NamedAction(this, [this](const std::string& value) { UpdateTween(value); }));
    fields.AddAction("UpdateLocalize",
                     Fields::NamedAction(this, [this](const std::string& value) { UpdateLocalize(value); }));
    fields.AddAction("OnLocalize", Engine::Action(this, &BindUILabel::OnLocalize));
}

void BindUILabel::OnCreate() {
    Engine::TextTable::onLanguageChanged().Add({this, &BindUILabel::OnLocalize});
    DataSetter::OnCreate();
}

void BindUILabel::OnLocalize() {
    // Before the first value there is nothing to repeat. An empty string is a value, and is shown
    // again.
    if (text) Show("OnLocalize", *text);
}

// `value` is a copy of its own, so the text that `OnLocalize` passes is not the very member that
// `UpdateText` assigns.
void BindUILabel::Show(std::string_view stepName, std::string value) {
    const auto values = [&] { return value; };
    Guarded(
        stepName, [&] { UpdateText(value); }, values);
}

void BindUILabel::UpdateText(const std::string& value) {
    if (uiLocalize)
        UpdateLocalize(value);
    else if (tweenLabel)
        UpdateTween(value);
    else
        UpdateDirect(value);
    // Stored last: if an update throws, a language change repeats the last text that worked.
    text = value;
}

void BindUILabel::UpdateLocalize(const std::string& value) {
    uiLocalize->SetText(value);
}

void BindUILabel::UpdateDirect(const std::string& value) {
    // The format is looked up on each call, which is why showing the text again picks up the new
    // language. "{0} left" with "5" gives "5 left".
    uiLabel->SetText(format.empty() ? value : Engine::Format(Localization2::GetIfKey(format), value));
}

void BindUILabel::UpdateTween(const std::string& value) {
    // Parsing comes before `isInited` is set, so after a text that throws, the next good one still
    // counts as the first.
    const int target = value.empty() ? 0 : Engine::Parse<int>(value);
    if (std::exchange(isInited, true)) {
        const int shown = tweenLabel->currentCount();
        // Counting starts from the number on display, even in the middle of a count. With 40
        // shown, a target of 70, `duration` 1 and `amountPerDuration` 60, the distance 30 takes
        // 0.5 seconds. Subtracting as floats avoids integer overflow.
        TweenLabelCounter::Begin(tweenLabel->object(), pace.DurationOf(std::abs(float(target) - float(shown))), shown,
                                 target);
    } else {
        // With both ends equal, the sample shows the target at once instead of counting up to it.
        tweenLabel->from = tweenLabel->to = target;
        tweenLabel->Sample(1, true);
    }
}

} // namespace Tavrin

/*
 * Turns touch callbacks and widget changes into plays of one sound. Touches go through OnEdge or
 * PlayOn, which compare the occasion with the authored trigger. Toggle and counter changes go
 * through OnChange, which can also filter by value and delay the sound. Listening for changes
 * starts only after the first frame.
 */
#include "framework/ui/sound/SoundPlayUI.h"

#include "framework/runtime/tasks/TaskUtil.h"
#include "framework/ui/widgets/tweens/TweenLabelCounter.h"
#include "platform/assets/Fields.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"

namespace Tavrin {

void SoundPlayUI::Describe(Engine::Fields& fields) {
    SoundPlayBase::Describe(fields);
    ENGINE_FIELDS(fields, trigger, passCheckEnabled, eventDelay, checkChangedValue, changedValueBool,
                  changedValueFloat);
}

bool SoundPlayUI::canPlay() const {
    const auto* button = object().GetComponent<Engine::Button>();
    return enabled() && (!button || passCheckEnabled || button->enabled());
}

void SoundPlayUI::OnSelect(bool selected) {
    // Losing the selection counts as the pointer leaving, so it can play the OnMouseOut sound and
    // lets the next hover count as new.
    if (canPlay() && !selected) OnHover(false);
}

void SoundPlayUI::OnChangeBool() {
    const auto* toggle = object().GetComponent<Engine::Toggle>();
    OnChange(toggle && toggle->value() == changedValueBool);
}

void SoundPlayUI::OnChangeFloat() {
    const auto* counter = object().GetComponent<TweenLabelCounter>();
    OnChange(counter && counter->value() == changedValueFloat);
}

void SoundPlayUI::OnFirstFrame() {
    // The base step must stay, since it plays the OnStart sound.
    TriggeredSound::OnFirstFrame();
    StartRoutine(ListenForChanges());
}

Engine::Routine SoundPlayUI::ListenForChanges() {
    co_await Engine::EndOfFrame(); // Widgets announce their first value as a change, and that should be silent.
    if (auto* toggle = object().GetComponent<Engine::Toggle>())
        toggle->onChange.Add({this, &SoundPlayUI::OnChangeBool});
    if (auto* counter = object().GetComponent<TweenLabelCounter>())
        counter->onChange.Add({this, &SoundPlayUI::OnChangeFloat});
}

void SoundPlayUI::OnEdge(bool on, Trigger rising, Trigger falling) {
    // Only a rising trigger tracks isOver. With OnMouseOver, the calls true, true, false, true
    // play on the first and last: the second repeats the state, and the third only resets it.
    if (trigger == rising && std::exchange(isOver, on) == on) return;
    PlayOn(on ? rising : falling);
}

void SoundPlayUI::OnChange(bool hasWantedValue) {
    // A missing widget or another value arrives here as false, which matters only with
    // checkChangedValue.
    if (!canPlay() || trigger != Trigger::OnChange || (checkChangedValue && !hasWantedValue)) return;
    if (eventDelay > 0)
        TaskUtil::DelayCall(eventDelay, {this, &SoundPlayUI::Play});
    else
        Play();
}

} // namespace Tavrin

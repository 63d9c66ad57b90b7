/*
 * Plays a vibration when the one event chosen in `trigger` happens. Engine callbacks and widget
 * listeners mostly pass their event to PlayOn, which compares it with `trigger` and asks canPlay;
 * Play then waits for `eventDelay` and starts a single vibration or a series. The delay and the
 * series share one `delayCall`, so scheduling a step replaces the pending one.
 */
#include "framework/services/haptics/VibrationPlayUI.h"

#include <limits>

#include "framework/runtime/objects/SceneObjectExtension.h"
#include "framework/runtime/tasks/TaskUtil.h"
#include "framework/ui/widgets/tweens/TweenLabelCounter.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"

namespace Tavrin {

using Engine::Toggle;

void VibrationPlayUI::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, target, trigger, passCheckEnabled, eventDelay, repeat, repeatDuration, repeatAmount,
                  checkChangedValue, changedValueBool, changedValueFloat, uiTween);
    fields.AddAction("Play", {this, &VibrationPlayUI::Play});
}

bool VibrationPlayUI::canPlay() {
    if (!enabled()) return false;
    if (passCheckEnabled) return true;
    // A touch needs an enabled button only if the object has a button at all.
    if (isTouchAction()) {
        const auto* button = object().GetComponent<Engine::Button>();
        return !button || button->enabled();
    }
    if (trigger == Trigger::OnUITweenEnd) return FindTween();
    if (trigger == Trigger::OnChange && !checkChangedValue)
        return object().GetComponent<Toggle>() || object().GetComponent<TweenLabelCounter>();
    return true;
}

bool VibrationPlayUI::FindTween() {
    if (!uiTween) uiTween = SceneObjectExtension::GetFirst<Engine::Tweener>(object());
    return bool(uiTween);
}

void VibrationPlayUI::OnFirstFrame() {
    PlayOn(Trigger::OnStart);
    StartRoutine(ListenToWidgets());
}

Engine::Routine VibrationPlayUI::ListenToWidgets() {
    // A toggle announces its value in its first frame, which is no change.
    co_await Engine::EndOfFrame();
    if (auto* toggle = object().GetComponent<Toggle>()) toggle->onChange.Add({this, &VibrationPlayUI::OnChangeBool});
    if (auto* counter = object().GetComponent<TweenLabelCounter>())
        counter->onChange.Add({this, &VibrationPlayUI::OnChangeFloat});
    // The toggle and counter are heard whatever the trigger is, but the tween only if `trigger` is
    // OnUITweenEnd by now.
    if (trigger == Trigger::OnUITweenEnd && FindTween())
        uiTween->onFinished.Add({this, &VibrationPlayUI::OnTweenFinished});
}

void VibrationPlayUI::OnEnable() {
    if (trigger == Trigger::OnEnable) Play();
}

void VibrationPlayUI::OnDisable() {
    // Calls Play directly, as canPlay refuses a component that is not enabled. The stop comes last
    // so that it also ends a series Play has just begun.
    if (trigger == Trigger::OnDisable) Play();
    delayCall.Stop();
}

void VibrationPlayUI::OnHover(bool over) {
    OnContact(over, Trigger::OnMouseOver, Trigger::OnMouseOut);
}

void VibrationPlayUI::OnPress(bool pressed) {
    OnContact(pressed, Trigger::OnPress, Trigger::OnRelease);
}

void VibrationPlayUI::OnSelect(bool selected) {
    // Losing the selection counts as the pointer leaving, so the next hover is new again for
    // OnMouseOver.
    if (!selected && canPlay()) OnHover(false);
}

void VibrationPlayUI::OnContact(bool begins, Trigger onBegin, Trigger onEnd) {
    // A repeated begin plays once: the first true sets `isOver` and plays, a second true returns
    // here, and false clears it.
    if (trigger == onBegin && std::exchange(isOver, begins) == begins) return;
    PlayOn(begins ? onBegin : onEnd);
}

void VibrationPlayUI::OnChangeBool() {
    const auto* toggle = object().GetComponent<Toggle>();
    if (!checkChangedValue || (toggle && toggle->value() == changedValueBool)) PlayOn(Trigger::OnChange);
}

void VibrationPlayUI::OnChangeFloat() {
    const auto* counter = object().GetComponent<TweenLabelCounter>();
    if (!checkChangedValue || (counter && counter->value() == changedValueFloat)) PlayOn(Trigger::OnChange);
}

void VibrationPlayUI::PlayOn(Trigger happened) {
    if (trigger == happened && canPlay()) Play();
}

void VibrationPlayUI::Play() {
    if (eventDelay > 0)
        Schedule(eventDelay, {this, &VibrationPlayUI::PlayNow});
    else
        PlayNow();
}

void VibrationPlayUI::PlayNow() {
    if (!repeat || repeatAmount < 0) return VibrationControl::Vibrate(target);
    // An amount of 3 vibrates at 0, 1 and 2 times `repeatDuration`; a fourth call finds the count
    // at 0 and ends the series. A negative amount has already played once above.
    repeatCount = repeatAmount == 0 ? std::numeric_limits<int>::max() : repeatAmount;
    PlayRepetition();
}

void VibrationPlayUI::PlayRepetition() {
    if (repeatCount <= 0) return;
    --repeatCount;
    VibrationControl::Vibrate(target);
    Schedule(repeatDuration, {this, &VibrationPlayUI::PlayRepetition});
}

void VibrationPlayUI::Schedule(float delay, Engine::Action step) {
    delayCall.Stop();
    delayCall = TaskUtil::DelayCall(delay, std::move(step));
}

} // namespace Tavrin

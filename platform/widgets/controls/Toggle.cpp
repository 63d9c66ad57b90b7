/*
 * Holds an on/off value and mirrors it in two objects and a set of tweeners. A click leads to
 * `SetValue`, which switches off radio siblings, updates the look and then notifies. Until the
 * first frame, changes are shown without animation or notice; `OnFirstFrame` then reports the
 * value reached.
 */
#include "platform/widgets/controls/Toggle.h"

#include "platform/widgets/controls/Button.h"
#include "platform/widgets/input/HitArea.h"
#include "platform/widgets/tweeners/Tweener.h"

namespace Engine {

void Toggle::Describe(Fields& fields) {
    fields.Add("value", on);
    ENGINE_FIELDS(fields, onChange, radio, whenOn, whenOff, tweeners);
    fields.AddAction("OnClick", Action(this, &Toggle::OnClick));
}

void Toggle::OnCreate() {
    HitArea::Of(object(), HitArea::FINGER);
    Show(false);
}

void Toggle::OnFirstFrame() {
    started = true;
    onChange.Invoke();
}

void Toggle::OnClick() {
    const auto* button = object().GetComponent<Button>();
    // A radio asks for true even when on, which `SetValue` ignores as no change.
    if (enabled() && (!button || button->enabled())) SetValue(radio || !on);
}

void Toggle::SetValue(bool value, bool notify) {
    if (value == on) return;
    on = value;
    // Siblings are switched off first, so their `onChange` runs before this one's.
    if (on && radio && object().parent())
        for (SceneObject* sibling : object().parent()->children())
            if (auto* other = sibling->GetComponent<Toggle>(); other && other != this && other->radio)
                other->SetValue(false, notify);
    Show(started && object().activeInHierarchy());
    if (notify && started) onChange.Invoke();
}

void Toggle::Show(bool animated) {
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
    for (const Ref<Tweener>& tweener : tweeners) {
        if (!tweener) continue;
        if (animated) {
            on ? tweener->PlayForward() : tweener->PlayReverse();
        } else {
            // Disabled first, so that a running tween does not go on from the old value.
            tweener->SetEnabled(false);
            tweener->SetProgress(on);
            tweener->Sample(on, true);
        }
    }
}

} // namespace Engine

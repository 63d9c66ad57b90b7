/*
 * Drives widgets from a truth value. `BindSwitch` receives the new value, turns it round if
 * `reversed` is set and calls the subclass's `Apply` within `Guarded`. The subclasses differ in
 * the widget they refer to and in what "on" means for it.
 */
#include "framework/ui/binding/BindSwitches.h"

#include "framework/runtime/objects/SceneObjectExtension.h"
#include "framework/ui/widgets/UISpan.h"
#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"

namespace Tavrin {

void BindSwitch::Describe(Engine::Fields& fields) {
    DataSetter::Describe(fields);
    ENGINE_FIELDS(fields, reversed);
}

void BindSwitch::OnValueChanged(const bool& newValue) {
    // On two bools, `!=` is an exclusive or: with `reversed` set, true gives false and false gives
    // true.
    const bool on = newValue != reversed;
    const auto values = [&] { return Engine::Format("{0} ({1})", newValue, on); };
    Guarded(
        "OnValueChanged", [&] { Apply(on); }, values);
}

void BindObjectToggle::Describe(Engine::Fields& fields) {
    BindSwitch::Describe(fields);
    ENGINE_FIELDS(fields, go);
}

void BindObjectToggle::Apply(bool on) {
    SceneObjectExtension::ToggleActive(go, on);
}

void BindUIToggle::Describe(Engine::Fields& fields) {
    BindSwitch::Describe(fields);
    ENGINE_FIELDS(fields, uiToggle);
}

void BindUIToggle::Apply(bool on) {
    // A toggle that already shows the state is left alone, so a value that came from the toggle
    // itself does not set it again.
    if (uiToggle->value() != on) uiToggle->SetValue(on);
}

void BindUIButton::Describe(Engine::Fields& fields) {
    BindSwitch::Describe(fields);
    ENGINE_FIELDS(fields, uiButton, controlType);
}

void BindUIButton::Apply(bool on) {
    if (controlType == ControlType::toggleEnable)
        uiButton->SetEnabled(on);
    else
        SceneObjectExtension::ToggleActive(uiButton, on);
}

void BindUISpan::Describe(Engine::Fields& fields) {
    BindSwitch::Describe(fields);
    ENGINE_FIELDS(fields, uiSpan);
}

void BindUISpan::Apply(bool on) {
    uiSpan->Apply(on);
}

} // namespace Tavrin

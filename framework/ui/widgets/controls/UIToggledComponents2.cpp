#include "framework/ui/widgets/controls/UIToggledComponents2.h"

namespace Tavrin {

void UIToggledComponents2::OnCreate() {
    toggle = object().GetComponent<Engine::Toggle>();
    toggle->onChange.Add({this, &UIToggledComponents2::Toggle});
}

void UIToggledComponents2::Toggle() {
    if (!enabled()) return;
    const bool on = toggle->value();
    for (const auto& target : activate)
        if (target) target->SetActive(on);
    for (const auto& target : deactivate)
        if (target) target->SetActive(!on);
}

} // namespace Tavrin

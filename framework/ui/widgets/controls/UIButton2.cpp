/*
 * Swaps two objects when a button enters or leaves its disabled state.
 */
#include "framework/ui/widgets/controls/UIButton2.h"

namespace Tavrin {

void UIButton2::SetState(State next, bool immediate) {
    // Compared first, because the base call may store the new state.
    const bool changed = next != state();
    Button::SetState(next, immediate);
    if (!changed) return;
    if (normalWidget) normalWidget->SetActive(next != State::Disabled);
    if (disabledWidget) disabledWidget->SetActive(next == State::Disabled);
}

void UIButton2::OnDisable() {
    if (state() != State::Disabled) Button::OnDisable();
}

} // namespace Tavrin

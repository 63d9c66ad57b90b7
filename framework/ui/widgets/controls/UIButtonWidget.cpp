#include "framework/ui/widgets/controls/UIButtonWidget.h"

using namespace Engine;

namespace Tavrin {

void UIButtonWidget::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("normalWidget", normalWidget).Required();
    ENGINE_FIELDS(fields, hoverWidget, pressedWidget, disabledWidget);
}

void UIButtonWidget::SetState(State next, bool immediate) {
    Button::SetState(next, immediate);
    const std::array looks{normalWidget, hoverWidget, pressedWidget, disabledWidget};
    for (const Ref<SceneObject>& look : looks)
        if (look) look->SetActive(false);
    if (size_t(next) >= looks.size()) return;
    if (const Ref<SceneObject>& shown = looks[size_t(next)] ? looks[size_t(next)] : normalWidget)
        shown->SetActive(true);
}

} // namespace Tavrin

#pragma once

#include "platform/widgets/controls/Button.h"

namespace Tavrin {

/// A button that shows one object for each state. A state without its own shows the normal one.
class UIButtonWidget : public Engine::Button {
public:
    void Describe(Engine::Fields& fields) override;
    void SetState(State state, bool immediate) override;

    Engine::Ref<Engine::SceneObject> normalWidget, hoverWidget, pressedWidget, disabledWidget;
};

} // namespace Tavrin

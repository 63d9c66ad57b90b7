#pragma once

#include "platform/widgets/controls/Button.h"

namespace Tavrin {

/// A button that shows one object while it is usable and another while it is disabled.
class UIButton2 : public Engine::Button {
public:
    void Describe(Engine::Fields& fields) override {
        Button::Describe(fields);
        ENGINE_FIELDS(fields, normalWidget, disabledWidget);
    }
    void SetState(State state, bool immediate) override;

    Engine::Ref<Engine::SceneObject> normalWidget, disabledWidget;

protected:
    void OnDisable() override;
};

} // namespace Tavrin

#pragma once

#include "platform/widgets/controls/Button.h"

namespace Tavrin {

/// Makes each click of the button on its object switch another object on or off.
class UIButtonToggleTarget : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { ENGINE_FIELDS(fields, target); }
    void OnClick_Toggle() {
        if (target) target->SetActive(!target->activeSelf());
    }

    Engine::Ref<Engine::SceneObject> target;

protected:
    void OnFirstFrame() override {
        if (auto* button = object().GetComponent<Engine::Button>(); button && target)
            button->onClick.Add({this, &UIButtonToggleTarget::OnClick_Toggle});
    }
};

} // namespace Tavrin

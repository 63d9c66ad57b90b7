#pragma once

#include "platform/widgets/controls/Button.h"

namespace Tavrin {

/// Makes each click of the button on its object switch another object on or off.
class UIButtonToggleTarget : public Engine::Component {
public:
    /// Offers "OnClick_Toggle", so that another button or a clip can flip the target too.
    void Describe(Engine::Fields& fields) override {
        ENGINE_FIELDS(fields, target);
        fields.AddAction("OnClick_Toggle", Engine::Action(this, &UIButtonToggleTarget::OnClick_Toggle));
    }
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

#pragma once

#include <vector>

#include "platform/widgets/controls/Toggle.h"

namespace Tavrin {

/// Shows one list of objects while the toggle on its object is on, and another while it is off.
class UIToggledComponents2 : public Engine::Component {
public:
    /// Offers "Toggle", which shows the lists as the toggle stands now.
    void Describe(Engine::Fields& fields) override {
        ENGINE_FIELDS(fields, activate, deactivate);
        fields.AddAction("Toggle", Engine::Action(this, &UIToggledComponents2::Toggle));
    }
    void Toggle();

    std::vector<Engine::Ref<Engine::SceneObject>> activate, deactivate;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Toggle> toggle;
};

} // namespace Tavrin

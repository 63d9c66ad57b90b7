#pragma once

#include "platform/assets/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneObject.h"

namespace Tavrin {

/// Whatever answers the back key.
class IBackButtonTarget {
public:
    virtual bool CanGoBack() = 0;
    virtual void GoBack() = 0;

protected:
    ~IBackButtonTarget() = default;
};

/// Hands the back key to its target, for as long as that exists. A template names the target's object, whose first
/// component that answers the back key is taken.
class BackButtonController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Add("backButtonTarget", authoredTarget); }

    template <std::derived_from<IBackButtonTarget> Target>
    void Init(Target& target) {
        backButtonTarget = &target;
        targetLife = target;
    }

protected:
    void OnCreate() override {
        if (!authoredTarget || targetLife) return;
        for (Engine::Component* component : authoredTarget->GetComponents<Engine::Component>())
            if (auto* target = dynamic_cast<IBackButtonTarget*>(component)) {
                backButtonTarget = target;
                targetLife = *component;
                return;
            }
    }

private:
    void OnFrame() override {
        if (Engine::Input::backPressed() && targetLife && backButtonTarget->CanGoBack()) backButtonTarget->GoBack();
    }

    Engine::Ref<Engine::SceneObject> authoredTarget;
    IBackButtonTarget* backButtonTarget = nullptr;
    Engine::Ref<Engine::Object> targetLife;
};

} // namespace Tavrin

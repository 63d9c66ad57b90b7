#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Input.h"

namespace Tavrin {

/// Whatever answers the back key.
class IBackButtonTarget {
public:
    virtual bool CanGoBack() = 0;
    virtual void GoBack() = 0;

protected:
    ~IBackButtonTarget() = default;
};

/// Hands the back key to its target, for as long as that exists.
class BackButtonController : public Engine::Component {
public:
    template <std::derived_from<IBackButtonTarget> Target>
    void Init(Target& target) {
        backButtonTarget = &target;
        targetLife = target;
    }

private:
    void OnFrame() override {
        if (Engine::Input::backPressed() && targetLife && backButtonTarget->CanGoBack()) backButtonTarget->GoBack();
    }

    IBackButtonTarget* backButtonTarget = nullptr;
    Engine::Ref<Engine::Object> targetLife;
};

} // namespace Tavrin

#pragma once

#include "game/screens/common/PanelBase.h"

/// "login": the choice between a guest's account and the games profile's. It closes if the player already has the
/// chosen kind; otherwise it signs in and, however that ends, starts the title over.
class PanelLogin : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;
    void GoBack() override {}

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override;

private:
    void Choose(bool guest);
    void OnLoginEnded(bool success);

    Engine::Ref<Engine::Button> btnGuest, btnLoginAOS, btnLoginIOS;
    Engine::Ref<Engine::SceneObject> widButtons;
    /// A choice is being carried out.
    bool wait = false;
    bool successLogin = false;
};

#pragma once

#include <vector>

#include "game/screens/options/PanelSettings.h"

/// "option": the settings, and the way from a guest account to a lasting one.
class PanelOption : public PanelSettings {
public:
    void Describe(Engine::Fields& fields) override;

    /// `useLogin` offers a guest the sign-in, which ends on the title: not for the middle of a run.
    void Init(bool useLogin);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void UpdateLoginState();
    void OnClick_Login();

    Engine::Ref<Engine::Button> btnLogin;
    Engine::Ref<Engine::SceneObject> widLoggedIn;
    /// Two layouts of the sign-in, of which the first is the one in use.
    std::vector<Engine::Ref<Engine::SceneObject>> widLoginAOS, widLoginIOS;
    bool useLogin = false;
};

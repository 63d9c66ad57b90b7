/*
 * Adds a guest's sign-in to the shared settings. `Init` and `OnAwake` both end in
 * `UpdateLoginState`, so the button comes out right whichever of them runs first. Once the login
 * flow answers, the game goes back to the title.
 */
#include "game/screens/options/PanelOption.h"

#include "game/screens/title/account/PanelLoginFlow.h"
#include "game/server/AuthService.h"
#include "platform/widgets/controls/Button.h"

void PanelOption::Describe(Engine::Fields& fields) {
    PanelSettings::Describe(fields);
    ENGINE_FIELDS(fields, btnLogin, widLoggedIn, widLoginAOS, widLoginIOS, useLogin);
}

void PanelOption::Init(bool offerLogin) {
    useLogin = offerLogin;
    UpdateLoginState();
}

void PanelOption::OnAwake() {
    PanelSettings::OnAwake();
    for (const auto& part : widLoginAOS) part->SetActive(true);
    for (const auto& part : widLoginIOS) part->SetActive(false);
    UpdateLoginState();
}

void PanelOption::OnStart() {
    PanelSettings::OnStart();
    btnClose->onClick.Add({this, [this] { Close(); }});
    if (btnLogin) btnLogin->onClick.Add({this, &PanelOption::OnClick_Login});
}

void PanelOption::UpdateLoginState() {
    // The button needs both the opener's offer and a guest account; the logged-in part depends on
    // the account alone.
    if (btnLogin) btnLogin->object().SetActive(useLogin && AuthService::isGuest());
    if (widLoggedIn) widLoggedIn->SetActive(!AuthService::isGuest());
}

void PanelOption::OnClick_Login() {
    const auto startOver = [this](bool) {
        // Cleared before the scene changes, so that the opener's listeners do not take the
        // dialog's end for an ordinary close.
        onClose.Clear();
        navigation().ChangeSceneToTitle();
    };
    PushPanel<PanelLoginFlow>("login_flow")->Login(false, {this, startOver});
}

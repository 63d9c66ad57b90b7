/*
 * Turns a press into a choice of account. Choose closes the panel if that kind of account is
 * already signed in, and otherwise hands over to PanelLoginFlow, whose end restarts the title.
 */
#include "game/screens/title/account/PanelLogin.h"

#include "game/screens/title/LaunchFlags.h"
#include "game/screens/title/account/PanelLoginFlow.h"
#include "game/server/AuthService.h"
#include "platform/widgets/controls/Button.h"

void PanelLogin::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnGuest, btnLoginAOS, btnLoginIOS, widButtons);
}

void PanelLogin::OnAwake() {
    btnLoginAOS->object().SetActive(true);
    if (btnLoginIOS) btnLoginIOS->object().SetActive(false);
}

void PanelLogin::OnStart() {
    btnGuest->onClick.Add({this, [this] { Choose(true); }});
    // A template may lack the second button, but OnAwake needs the first.
    for (const auto& button : {btnLoginAOS, btnLoginIOS})
        if (button) button->onClick.Add({this, [this] { Choose(false); }});
}

void PanelLogin::Choose(bool guest) {
    // Later presses are ignored while the first choice is carried out.
    if (std::exchange(wait, true)) return;
    successLogin = AuthService::signedIn() && AuthService::isGuest() == guest;
    if (successLogin)
        Close();
    else
        PushPanel<PanelLoginFlow>("login_flow")->Login(guest, {this, &PanelLogin::OnLoginEnded});
}

void PanelLogin::OnLoginEnded(bool success) {
    if (!success) {
        wait = false;
        // After a failure the new title signs in again; after a success MENU_BUILT stays as it
        // was.
        LaunchFlags::MENU_BUILT.Set(false);
        LaunchFlags::LOGIN_PASSED.Set(false);
    }
    // Dropped before the scene changes, so that nothing listening for the close goes on in the old
    // title.
    onClose.Clear();
    onClosed.Clear();
    navigation().ChangeSceneToTitle();
}

void PanelLogin::OnBeforeClosing() {
    if (successLogin) LaunchFlags::LOGIN_PASSED.Set(true);
}

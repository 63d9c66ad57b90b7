/*
 * Carries out one sign-in in three steps: the account, then a token for it, then the status. Each
 * step starts the next when it succeeds, and every way out goes through Complete, which closes the
 * panel and tells the caller.
 */
#include "game/screens/title/account/PanelLoginFlow.h"

#include "game/screens/common/PanelError.h"
#include "game/screens/title/account/TutorialFlags.h"
#include "game/server/AuthService.h"
#include "game/server/DRUV.h"
#include "game/server/GameService.h"

using namespace Engine;

void PanelLoginFlow::Login(bool guest, Delegate<void(bool)> onEnded) {
    onComplete = std::move(onEnded);
    Routines::Start(this, SignIn(guest));
}

Routine PanelLoginFlow::SignIn(bool guest) {
    // Declining to change accounts comes through this callback and not as an exception, so it is
    // tested after the await and then counts as a failure.
    const Action onCanceled{this, [this] { canceled = true; }};
    try {
        if (guest)
            co_await AuthService::SignInGuest();
        else
            co_await AuthService::SignInDeviceGameService(/*checkExistAccount=*/true, onCanceled);
    } catch (const std::exception& failure) {
        Log::Warning(failure.what());
        co_return Complete(false);
    }
    if (canceled) co_return Complete(false);
    GameService::GetToken(AuthService::playerId(), AuthService::playerName(), DRUV::wallet(),
                          {this, [this](const std::string&) { FetchStatus(); }}, {this, &PanelLoginFlow::OnError});
}

void PanelLoginFlow::FetchStatus() {
    const auto onStatus = [this](const Json& status) {
        TutorialFlags::Restore(status);
        Complete(true);
    };
    // A status kept from the previous account must not answer for the one just signed in.
    GameService::ClearCache(GameService::API_EP_STATUS);
    GameService::GetStatus(AuthService::playerName(), {this, onStatus}, {this, &PanelLoginFlow::OnError});
}

void PanelLoginFlow::OnError(ResponseState state) {
    // The caller hears of the failure only through the error panel's callback.
    PushPanel<PanelError>("error")->Init(state, {this, [this] { Complete(false); }});
}

void PanelLoginFlow::Complete(bool success) {
    Close(true);
    // The delegate leaves the member before it is called, so the panel no longer holds it while
    // the callback runs, which may change the scene.
    std::exchange(onComplete, nullptr)(success);
}

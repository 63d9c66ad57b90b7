#pragma once

#include "game/screens/common/PanelBase.h"

/// "login_flow": holds the screen through one whole sign-in: the account, the session's token and the player's status.
class PanelLoginFlow : public PanelBase {
public:
    /// `onComplete` runs once, with whether it succeeded, after the panel has closed.
    void Login(bool guest, Engine::Delegate<void(bool)> onComplete);
    void GoBack() override {}

private:
    Engine::Routine SignIn(bool guest);
    void FetchStatus();
    void OnError(ResponseState state);
    void Complete(bool success);

    Engine::Delegate<void(bool)> onComplete;
    /// The player would rather keep the present account.
    bool canceled = false;
};

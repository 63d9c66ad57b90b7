#pragma once

#include "game/screens/common/PanelBase.h"

/// A question with a yes and a no. The opener reads the answer with `ResultOf` or `onClose.AddForResult`.
class PanelConfirm : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    explicit PanelConfirm(bool yesClosesAtOnce) : yesClosesAtOnce(yesClosesAtOnce) {}

    void OnStart() override;
    void OnBeforeClosing() override;

    bool confirmed = false;

private:
    void Answer(bool yes);

    const bool yesClosesAtOnce;
    Engine::Ref<Engine::Button> btnClose, btnYes;
};

/// "confirm_exit": asks before leaving a run.
class PanelConfirmExitGame : public PanelConfirm {
public:
    PanelConfirmExitGame() : PanelConfirm(true) {}
    bool canExit() const { return confirmed; }
};

/// "confirm_restart": asks before starting a run over.
class PanelConfirmRestart : public PanelConfirm {
public:
    PanelConfirmRestart() : PanelConfirm(false) {}
    bool canRestart() const { return confirmed; }
};

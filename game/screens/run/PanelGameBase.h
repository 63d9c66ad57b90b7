#pragma once

#include "game/play/GameEventType.h"
#include "game/screens/common/IPanelGame.h"
#include "game/screens/common/PanelBase.h"
#include "game/server/records/DReqGameResult.h"

/// What the heads-up screens of the two modes share: fresh play logs, the tap that turns the snake, and the pause.
/// The template needs a backdrop, which is what takes the taps. Each override calls its base.
class PanelGameBase : public PanelBase, public IPanelGame {
public:
    void Describe(Engine::Fields& fields) override;

    /// Opens "pause", and calls `QuitGame` if the player leaves from it.
    void OnAppPause() override;
    void OnAppResume() override;

protected:
    /// Seeds the run's generators, empties the logs and subscribes `OnGameEvent`.
    void OnAwake() override;
    /// Wires the taps and the pause button. The run is not started yet.
    void OnStart() override;
    /// Counts and reports `GameStart`.
    virtual void OnGameEvent(GameEventType event);

    /// Sets `Game::isStarted` and `G::usePausePanel`.
    static void SetRunning(bool running);
    /// The run as the server wants it, with the food eaten and the three logs.
    static DReqGameResult MakeResult(bool clear, int stage, int score);

    Engine::Ref<Engine::Button> btnPause;

private:
    void OnClick_Screen();
    void OnClose_PanelPause(bool exitGame);
};

#pragma once

#include <optional>

#include "game/screens/options/PanelSettings.h"
#include "game/server/records/DReqGameResult.h"

/// "pause": stops game time while it is open. Its result is true when the player confirmed leaving the run, which the
/// opener then ends: open it from `IPanelGame::OnAppPause`. Restart calls `IPanelGame::QuitGame` itself.
class PanelPause : public PanelSettings {
public:
    void Describe(Engine::Fields& fields) override;

    void SetGameResult(DReqGameResult result) { gameResult = std::move(result); }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override;
    void OnAfterClosing() override;
    void OnDestroy() override;

private:
    void Restart();
    Engine::Routine Exit();
    Engine::Routine OpenAdInterstitial();

    Engine::Ref<Engine::Button> btnOption, btnResume, btnRestart, btnExit;
    bool canExit = false;
    std::optional<DReqGameResult> gameResult;
};

#pragma once

#include <optional>

#include "game/screens/options/PanelSettings.h"
#include "game/server/records/DReqGameResult.h"

namespace Engine {
class Image;
}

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

    void ShowRestartCost();

    Engine::Ref<Engine::Button> btnOption, btnResume, btnRestart, btnExit;
    /// On the restart button: its icon while starting over is free, else the pill with the cost and its sprite.
    Engine::Ref<Engine::SceneObject> widRestartIcon, widRestartCost;
    Engine::Ref<Engine::Image> sprRestartCost;
    bool canExit = false;
    std::optional<DReqGameResult> gameResult;
};

#pragma once

#include "game/screens/run/PanelGameBase.h"

class GameMainT2;
namespace Tavrin {
class AnimationEndListener;
}

/// The heads-up screen of a stage. It announces the stage and starts the run, offers a continue after a death, and
/// ends in "result_stage".
class PanelGameStage : public PanelGameBase {
public:
    void Describe(Engine::Fields& fields) override;

    void OnAppPause() override;
    void QuitGame() override;
    /// Trying again from the failure card takes a life.
    std::string_view RestartCost() const override { return "icon_heart"; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnGameEvent(GameEventType event) override;

private:
    void StartRun();
    void OnDeath();
    void OnClosed_Continue(bool continued);
    /// Keeps the run, holds the picture for a moment, and then opens the result.
    void EndRun(bool isClear);
    void OpenResult(bool isClear);

    Engine::Ref<GameMainT2> gameMain;
    /// For developers; players never see it.
    Engine::Ref<Engine::SceneObject> XX_lblStagePrefabName;
    Engine::Ref<Engine::SceneObject> widStageInfo;
    Engine::Ref<Tavrin::AnimationEndListener> animStageInfo;

    /// The run as it ended, for the result to report.
    DReqGameResult finished;
    bool hasStage = false;
    bool hasEnded = false;
};

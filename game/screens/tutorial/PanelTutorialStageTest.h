#pragma once

#include <vector>

#include "game/screens/common/IPanelGame.h"
#include "game/screens/common/PanelBase.h"

class TutorialHand;
class TutorialSnake;
class TutorialTrigger;

/// The interactive stage tutorial. The triggers on its course and the hands on its pages turn those pages.
/// Leaving from its pause leads to the title, and restarting to its first page.
class PanelTutorialStageTest : public PanelBase, public IPanelGame {
public:
    void Describe(Engine::Fields& fields) override;

    void OnAppPause() override;
    void OnAppResume() override {}
    void QuitGame() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowPage(int pageIndex);
    void OnClose_PanelPause(bool exit);

    Engine::Ref<TutorialSnake> snake;
    Engine::Ref<Engine::Button> btnPause;
    std::vector<Engine::Ref<TutorialTrigger>> tutorialTriggers;
    /// The hands that steer the snake. Left empty, they are every hand on the panel's pages.
    std::vector<Engine::Ref<TutorialHand>> hands;
    /// Shown on every page but the last.
    Engine::Ref<Engine::SceneObject> widTitle;
    std::vector<Engine::Ref<Engine::SceneObject>> widPages;
};

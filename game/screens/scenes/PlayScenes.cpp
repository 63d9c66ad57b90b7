/*
 * Turns the back key and the application's pause and resume into notices for the current game
 * panel. The shared scene decides when a notice is due, and the two modes differ in when the key
 * may pause and in what a return does. The sound is handled first, by the base scene.
 */
#include "game/screens/scenes/PlayScenes.h"

#include "framework/services/ads/AdControl.h"
#include "game/model/G.h"
#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/screens/common/IPanelGame.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Time.h"

namespace {

// With no current game panel the notice is dropped.
void TellGamePanel(void (IPanelGame::*notice)()) {
    if (IPanelGame* game = IPanelGame::current()) (game->*notice)();
}

} // namespace

void ScenePlay::OnAwake() {
    GameData::instance().UpdateSound();
    GameData::instance().ResetInGameData();
    Tavrin::AdControl::instance().FetchAll();
}

bool ScenePlay::isRunOnTop() const {
    return Game::isStarted && navigationController->isStaticPanelTop();
}

void ScenePlay::GoBack() {
    if (navigationController->hasOpenedPanel())
        SceneBase::GoBack();
    else if (canPauseByKey() && !navigationController->isChangingScene())
        TellGamePanel(&IPanelGame::OnAppPause);
}

void ScenePlay::ProcApplicationPause() {
    SceneBase::ProcApplicationPause();
    if (G::usePausePanel && isRunOnTop()) TellGamePanel(&IPanelGame::OnAppPause);
}

void ScenePlay::ProcApplicationResume() {
    // Returning here also skips `OnReturned`, so neither the panel's resume nor the stage's time
    // check runs under an ad.
    if (G::isOpenedAds) return;
    SceneBase::ProcApplicationResume();
    OnReturned();
}

void SceneGame::OnBeforeChangeScene() {
    Engine::Tweens::KillAll();
}

void SceneGame::OnReturned() {
    if (isRunOnTop()) TellGamePanel(&IPanelGame::OnAppResume);
}

void SceneGameStage::OnReturned() {
    // With a limit of 60, a pause at 100 and a return at 170 give 70, which leads to the title. A
    // negative limit counts as 0.
    const float away = float(Engine::Time::realNow()) - pausedAt;
    if (pausedAt > 0 && away > std::max(0.f, GameSettings::instance().timeLimitSceneToTitle))
        navigationController->ChangeSceneToTitle();
}

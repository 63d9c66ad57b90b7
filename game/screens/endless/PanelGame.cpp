/*
 * Takes an endless run from the opening of its screen to the result panel. Becoming the top panel
 * opens it, and its start leads to `StartGame`, directly or once the tutorial has closed. The
 * game's events come back through `OnGameEvent`, where the end of the run is kept and handed on.
 */
#include "game/screens/endless/PanelGame.h"

#include "game/model/GameData.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/play/endless/GameMain.h"
#include "game/screens/endless/PanelResult.h"
#include "game/screens/run/KeptFinish.h"
#include "game/server/AuthService.h"
#include "platform/widgets/visuals/Label.h"
#include "platform/widgets/visuals/TextureImage.h"

void PanelGame::Describe(Engine::Fields& fields) {
    PanelGameBase::Describe(fields);
    ENGINE_FIELDS(fields, texScreen, lblBest, lblBestNew, gameMain);
}

void PanelGame::OnAwake() {
    PanelGameBase::OnAwake();
    ShowBest(false);
}

void PanelGame::OnBecameTopPanel() {
    PanelGameBase::OnBecameTopPanel();
    Open();
}

void PanelGame::OnStart() {
    PanelGameBase::OnStart();
    if (GameData::instance().IsSetTutorialFlag(Engine::EnumName(AnalyticHelper::TutorialTypes::tutorial_endless)))
        StartGame();
    else
        PushPanel("tutorial")->onClose.AddOnce({this, &PanelGame::StartGame});
}

void PanelGame::StartGame() {
    SetRunning(true);
    gameMain->Init(texScreen);
}

void PanelGame::QuitGame() {
    // Quitting ends the run through the game's own death, not by calling `GameOver` here.
    gameMain->OnDead();
}

void PanelGame::OnGameEvent(GameEventType event) {
    PanelGameBase::OnGameEvent(event);
    if (event == GameEventType::NewBestScore) ShowBest(true);
    if (event == GameEventType::GameOver) GameOver();
}

void PanelGame::GameOver() {
    const GameData& data = GameData::instance();
    AnalyticHelper::ReportGameEnd(Game::mode, data.GetEatedFood());
    SetRunning(false);
    const DReqGameResult finished = MakeResult(false, 0, data.GetScore());
    // Kept with the player's id before the panel that reports the run is pushed.
    KeptFinish::instance().Keep(finished, AuthService::playerId());
    // `gameResult` is filled in after the push, so whatever `PanelResult` does during the push
    // cannot use it yet.
    PushPanel<PanelResult>("result")->gameResult = finished;
}

void PanelGame::ShowBest(bool isNew) {
    lblBest->object().SetActive(!isNew);
    lblBestNew->object().SetActive(isNew);
}

/*
 * Leads a stage from its announcement to its result. The announcement's end starts the run, and
 * game events then lead to a clear or a death. A death may pause the run for the continue dialog,
 * whose result either resumes or ends it. Every ending goes through `EndRun`, and `hasEnded` keeps
 * late callbacks from acting after it.
 */
#include "game/screens/stage/PanelGameStage.h"

#include "framework/ui/animation/AnimationEndListener.h"
#include "framework/ui/animation/TweenUtil.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/play/stage/GameMainT2.h"
#include "game/screens/run/KeptFinish.h"
#include "game/screens/stage/PanelResultStage.h"
#include "game/server/AuthService.h"

void PanelGameStage::Describe(Engine::Fields& fields) {
    PanelGameBase::Describe(fields);
    ENGINE_FIELDS(fields, gameMain, XX_lblStagePrefabName, widStageInfo, animStageInfo);
}

void PanelGameStage::OnAwake() {
    PanelGameBase::OnAwake();
    if (XX_lblStagePrefabName) XX_lblStagePrefabName->SetActive(false);
    hasStage = gameMain->Prepare();
}

void PanelGameStage::OnStart() {
    PanelGameBase::OnStart();
    if (!hasStage) {
        // Marks the run as over although it never began, so that a pause or an end notice does
        // nothing behind the error.
        hasEnded = true;
        return ShowError(ResponseState::REQUEST_ERROR, nullptr, WhenRefused::ToTitle);
    }
    gameMain->Init();
    widStageInfo->SetActive(true);
    // The run starts from the animation's end, so the snake does not move during the announcement.
    animStageInfo->Play(Engine::Action{this, &PanelGameStage::StartRun});
}

void PanelGameStage::StartRun() {
    // The player may have left from a pause while the stage was being announced.
    if (hasEnded) return;
    SetRunning(true);
    gameMain->StartGame();
}

void PanelGameStage::OnAppPause() {
    // `SceneGameStage` lets the back key pause at any time, so the notice can also come while the
    // result is on its way.
    if (!hasEnded) PanelGameBase::OnAppPause();
}

void PanelGameStage::QuitGame() {
    gameMain->ForceQuit();
    EndRun(false);
}

void PanelGameStage::OnGameEvent(GameEventType event) {
    PanelGameBase::OnGameEvent(event);
    if (event == GameEventType::GameClear) EndRun(true);
    if (event == GameEventType::GameOver) OnDeath();
}

void PanelGameStage::OnDeath() {
    // The first death always passes, since no continue has been used. After that, the remainder
    // set by the last purchase decides.
    const bool continueAllowed = Game::continueCount < 1 || Game::continueRemain > 0;
    // A run that has hit no food ends at once, without an offer.
    if (!continueAllowed || gameMain->foodHitCount() == 0) return EndRun(false);
    // The run stands still under the dialog; `OnClosed_Continue` sets it running again only after
    // a purchase.
    SetRunning(false);
    PushPanel("continue")->onClose.AddForResult({this, &PanelGameStage::OnClosed_Continue});
}

void PanelGameStage::OnClosed_Continue(bool continued) {
    if (!continued) return EndRun(false);
    SetRunning(true);
    gameMain->Continue();
}

void PanelGameStage::EndRun(bool isClear) {
    // Only the first ending counts, so a quit and a death in the same run give one report and one
    // result.
    if (std::exchange(hasEnded, true)) return;
    (isClear ? AnalyticHelper::ReportGameClear : AnalyticHelper::ReportGameFail)(Game::mode, Game::stageId);
    // From here on `ScenePlay::isRunOnTop` is false, so leaving the application no longer opens a
    // pause.
    Game::isStarted = false;
    const GameData& data = GameData::instance();
    // Seconds become whole milliseconds: 12.345 gives 12345. A failed run sends 0.
    const int bestMilliseconds = isClear ? Engine::RoundToInt(data.GetStageTime(Game::stageId) * 1000.f) : 0;
    finished = MakeResult(isClear, Game::stageId, bestMilliseconds);
    // Kept before the delay, so the run is already stored if the application goes away before the
    // result opens.
    KeptFinish::instance().Keep(finished, AuthService::playerId());
    // Blocks input during the delay; `OpenResult` lifts it before it pushes the panel.
    navigation().ToggleBlockerPanel(true);
    const GameSettings& settings = GameSettings::instance();
    Tavrin::TweenUtil::DelayCall(isClear ? settings.stageClearDelay : settings.stageFailDelay,
                                 {this, [this, isClear] { OpenResult(isClear); }});
}

void PanelGameStage::OpenResult(bool isClear) {
    navigation().ToggleBlockerPanel(false);
    PushPanel<PanelResultStage>("result_stage")->Init(finished, isClear && GameData::instance().isBestTime);
}

/*
 * Frames a run for both modes. Waking resets the logs and readies the store for the finished run,
 * starting wires the input while the run is still stopped, and pausing and resuming are written to
 * the event log. When the run is over, `MakeResult` packs the logs that were filled meanwhile.
 */
#include "game/screens/run/PanelGameBase.h"

#include "framework/runtime/events/EventBusExtension.h"
#include "framework/services/achievements/AchieveControl.h"
#include "game/model/G.h"
#include "game/model/GameData.h"
#include "game/model/logs/ExtraLog.h"
#include "game/model/logs/ItemLog.h"
#include "game/model/logs/PlayLog.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/screens/run/KeptFinish.h"
#include "game/server/PlayState.h"
#include "platform/widgets/controls/Button.h"

void PanelGameBase::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields.Add("btnPause", btnPause).Required();
}

void PanelGameBase::OnAwake() {
    using Tavrin::EventBusSystem::EventBusExtension::BindUntilDestroy;
    GameService::BeginPlay();
    // Only `GameMode::Default` asks for the larger room, since the log of an endless run grows
    // with its length.
    KeptFinish::instance().Prepare(/*endless=*/Game::mode == GameMode::Default);
    BindUntilDestroy<GameEventType>(*this, {this, &PanelGameBase::OnGameEvent});
}

void PanelGameBase::OnStart() {
    CatchFallThroughTouchEvent({this, &PanelGameBase::OnClick_Screen}, false);
    btnPause->onClick.Add({this, &PanelGameBase::OnAppPause});
    // Both flags are static and outlast a panel, so what an earlier run left in them is cleared
    // here.
    SetRunning(false);
}

void PanelGameBase::OnGameEvent(GameEventType event) {
    if (event != GameEventType::GameStart) return;
    const std::string snake = std::to_string(GameData::instance().GetSelectedSnake());
    Tavrin::Achievement::AchieveControl::instance().Incr("play", "", snake, false, 1);
    AnalyticHelper::ReportGameStart(Game::mode, Game::stageId);
}

void PanelGameBase::OnClick_Screen() {
    Dispatch(GameEventType::TurnSnake);
}

void PanelGameBase::OnAppPause() {
    GameService::EACT_LOG().AppPause();
    PushPanel("pause")->onClose.AddForResult({this, &PanelGameBase::OnClose_PanelPause});
}

// The resume is logged before a possible `QuitGame`, so the pause is closed in the log either way.
// The 0 sets this resume apart from the 1 that `OnAppResume` logs.
void PanelGameBase::OnClose_PanelPause(bool exitGame) {
    GameService::EACT_LOG().AppResume(0);
    if (exitGame) QuitGame();
}

void PanelGameBase::OnAppResume() {
    GameService::EACT_LOG().AppResume(1);
}

void PanelGameBase::SetRunning(bool running) {
    G::usePausePanel = Game::isStarted = running;
}

// Reads the logs as they stand at the call, so it must come before the next `BeginPlay` empties
// them.
DReqGameResult PanelGameBase::MakeResult(bool clear, int stage, int score) {
    return {.clear = clear,
            .stage = stage,
            .score = score,
            .food = GameData::instance().GetEatedFood(),
            .logd = GameService::PLAY_LOG().ToBase64(),
            .loge = GameService::EACT_LOG().ToString(),
            .logi = GameService::ITEM_LOG().ToString()};
}

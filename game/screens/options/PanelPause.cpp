/*
 * Holds game time at zero from `OnAwake` until the dialog has closed or is destroyed, and offers
 * resume, restart, options and exit. `Exit` asks for confirmation, may show an interstitial and
 * then closes. `OnBeforeClosing` hands `canExit` to the opener as the result, which resuming and
 * restarting do not set.
 */
#include "game/screens/options/PanelPause.h"

#include "game/model/G.h"
#include "game/model/GameData.h"
#include "game/play/GameEventType.h"
#include "game/screens/common/IPanelGame.h"
#include "game/screens/options/PanelOption.h"
#include "game/shop/ads/PanelAd.h"
#include "platform/scene/Time.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Image.h"

using namespace Engine;
using AnalyticHelper::PauseActions;

namespace {

// Shared by the two ways out: a finished close, and destruction while still open.
void LetTimeRun() {
    Time::SetScale(1);
    G::isPaused = false;
}

} // namespace

void PanelPause::Describe(Fields& fields) {
    PanelSettings::Describe(fields);
    ENGINE_FIELDS(fields, btnOption, btnResume, btnRestart, btnExit, widRestartIcon, widRestartCost, sprRestartCost);
}

void PanelPause::OnAwake() {
    Time::SetScale(0);
    Dispatch(GameEventType::GamePause);
    PanelSettings::OnAwake();
    ShowRestartCost();
}

void PanelPause::ShowRestartCost() {
    const IPanelGame* game = IPanelGame::current();
    // With no current game the cost is empty too, which counts as free: the icon shows and the
    // pill hides.
    const std::string_view cost = game ? game->RestartCost() : std::string_view();
    if (widRestartIcon) widRestartIcon->SetActive(cost.empty());
    if (widRestartCost) widRestartCost->SetActive(!cost.empty());
    if (sprRestartCost && !cost.empty()) sprRestartCost->sprite = cost;
}

void PanelPause::OnStart() {
    constexpr auto EVENT = AnalyticHelper::EventNames::PAUSE_ACTION;
    PanelSettings::OnStart();
    for (const Ref<Button>& button : {btnResume, btnClose})
        Bind(button, EVENT, PauseActions::resume, {this, [this] { Close(); }});
    Bind(btnRestart, EVENT, PauseActions::retry, {this, &PanelPause::Restart});
    Bind(btnExit, EVENT, PauseActions::exit, {this, [this] { StartRoutine(Exit()); }});
    BindOption(btnOption, PauseActions::option, {this, [this] { PushPanel<PanelOption>("option")->Init(false); }});
}

void PanelPause::Restart() {
    // A second press while the dialog closes must not quit the game again.
    if (isClosing()) return;
    Close(true);
    if (IPanelGame* game = IPanelGame::current()) game->QuitGame();
}

Routine PanelPause::Exit() {
    if (isClosing()) co_return;
    // Stored in the member because `OnBeforeClosing` reads it later. Declining leaves it false and
    // the pause open.
    canExit = co_await Tavrin::ResultOf(PushPanel("confirm_exit"));
    if (!canExit) co_return;
    // Counted before `OpenAdInterstitial` asks whether an ad may be shown, so this exit is already
    // included.
    GameData::instance().IncrInterstitialCount();
    co_await OpenAdInterstitial();
    Close(true);
}

Routine PanelPause::OpenAdInterstitial() {
    GameData& data = GameData::instance();
    if (data.IsPurchasedNoAds() || !data.CanShowInterstitial(true)) co_return;
    const auto ad = PushPanel<PanelAdInterstitial>("ad_interstitial");
    ad->Init(AnalyticHelper::InterstitialAdLocations::pause);
    // `Exit` closes the pause only after this answer, so game time stays stopped behind the ad.
    const bool shown = co_await Tavrin::ResultOf(ad);
    shown ? data.ResetInterstitial(0) : data.IncrInterstitialFailureCount(true, 0);
}

void PanelPause::OnBeforeClosing() {
    onClose.SetResult(canExit);
}

void PanelPause::OnAfterClosing() {
    PanelSettings::OnAfterClosing();
    Dispatch(GameEventType::GameResume);
    LetTimeRun();
}

void PanelPause::OnDestroy() {
    // Its scene can go while it is open, and the next one must not find time stopped.
    if (!isClosed()) LetTimeRun();
    PanelSettings::OnDestroy();
}

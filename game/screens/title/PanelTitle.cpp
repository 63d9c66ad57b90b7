/*
 * Takes the title from an empty screen to a working menu. OnStart begins two things side by side:
 * a check of the games service, and a routine that either signs in or, once a menu has been built,
 * goes straight to the status. SignIn waits for the check through isInitSocial and then asks for a
 * token; both ways meet in FetchStatus. OnStatus stores the reply, builds the menu and starts
 * Welcome, which shows the due dialogs one after another. Failed requests end in OnError, whose
 * panel leads to a fresh title.
 */
#include "game/screens/title/PanelTitle.h"

#include "framework/services/social/SocialControl.h"
#include "framework/services/store/IAPControl.h"
#include "framework/storage/device/DeviceUtil.h"
#include "game/model/GameData.h"
#include "game/screens/common/PanelError.h"
#include "game/screens/ranks/PanelSeasonResult.h"
#include "game/screens/run/KeptFinish.h"
#include "game/screens/title/DataNotices.h"
#include "game/screens/title/LaunchFlags.h"
#include "game/screens/title/TitleSnake.h"
#include "game/screens/title/account/TutorialFlags.h"
#include "game/server/AuthService.h"
#include "game/server/DRUV.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/shop/buy/StorePurchases.h"
#include "game/shop/widgets/WidgetNoAdsPurchase.h"
#include "game/shop/widgets/WidgetNoAdsRemainTimer.h"
#include "platform/scene/Time.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Image.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;
using namespace Tavrin;

void PanelTitle::Describe(Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, widLoading, widMenu, btnPlayStage, btnPlayEndless, btnPlayEndlessLocked, btnOption, btnAttend,
                  btnProfile, btnEndless, btnDeco, btnSnake, btnCoinShop, btnLeaderboard, sprNewEndless, widNewDeco,
                  widNewShop, btnNoAds, widRemainTimer, snake, sprPrize, labelAppVersion);
}

void PanelTitle::OnAwake() {
    if (GameData& data = GameData::instance(); data.IsFirstClear() && !data.IsSecondStart()) data.SetSecondStartFlag();
    Time::SetScale(1);
    widLoading->SetActive(true);
    labelAppVersion->SetText("v" + DeviceUtil::GetApplicationVersion());
}

void PanelTitle::OnBecameTopPanel() {
    PanelBase::OnBecameTopPanel();
    // While the menu is hidden, the status request of the start-up is still to come or under way,
    // so neither the timer nor a second request is wanted.
    if (!widMenu->activeSelf()) return;
    widRemainTimer->Touch();
    // A snake or hat chosen in a dialog of the title reaches the account now, not at the next visit: a player who
    // quits from here and then loses the preferences would wear it no longer. A failure waits for the next status.
    if (GameService::HasUntoldWorn())
        GameService::GetStatus(AuthService::playerName(), {this, [](const Json&) {}}, {this, [](ResponseState) {}});
}

void PanelTitle::OnStart() {
    IAPControl::instance().Init();
    StartAfterDelay({this, &PanelTitle::CheckGamesService});
    GameService::Init();
    // With MENU_BUILT set, SignIn is skipped and so is its wait for isInitSocial: the menu may
    // then appear before the games service has answered.
    Routines::Start(this, LaunchFlags::MENU_BUILT.IsSet() ? FetchStatus() : SignIn());
}

void PanelTitle::CheckGamesService() {
    SocialControl& social = SocialControl::instance();
    // Handlers left from an earlier title go first, even if the next line then returns.
    social.ClearLoginHandle();
    if (willDispose() || !navigationController) return;

    // A sign-in may report while the title is already on its way out.
    const auto showNotice = [this] {
        if (!willDispose()) PushPanel("social_login");
    };
    const auto dropNotice = [this](bool) {
        if (!willDispose()) navigation().PopPanel(navigation().GetPanel("social_login"));
    };
    // The result is ignored on purpose of the wait in SignIn: a refusal releases it just as a
    // success does.
    const auto onChecked = [this](bool) {
        if (willDispose()) return;
        navigation().ToggleBlockerPanel(false);
        isInitSocial = true;
    };
    // The handlers are in place before the check begins, so a sign-in that it starts at once is
    // still shown.
    social.RegistLoginHandle({this, showNotice}, {this, dropNotice});
    social.Check({this, onChecked});
}

Routine PanelTitle::SignIn() {
    // Tested before the wait, so that a player without a connection sees the error at once and not
    // after the games service has answered.
    if (!DeviceUtil::CanUseInternet()) co_return OnError(ResponseState::NETWORK_ERROR);
    while (!isInitSocial) co_await NextFrame();
    co_await AuthService::Init();
    try {
        co_await AuthService::SignIn();
    } catch (const std::exception& failure) {
        // The server refuses a player without an account, and that is what the player is told.
        Log::Warning(failure.what());
    }
    const auto onToken = [this](const std::string&) { Routines::Start(this, FetchStatus()); };
    GameService::GetToken(AuthService::playerId(), AuthService::playerName(), DRUV::wallet(), {this, onToken},
                          {this, &PanelTitle::OnError});
}

/// Purchases and a run that the server has not heard of go first, so that the status includes them.
Routine PanelTitle::FetchStatus() {
    co_await StorePurchases::ResendAll();
    co_await KeptFinish::instance().Resend(AuthService::playerId());
    GameService::GetStatus(AuthService::playerName(), {this, &PanelTitle::OnStatus}, {this, &PanelTitle::OnError});
}

void PanelTitle::OnStatus(const Json& status) {
    // All that the reply says is stored before BuildMenu, which reads the tutorial flags, the
    // endless unlock and the worn snake back from GameData.
    TutorialFlags::Restore(status);
    completeCollectionSnake = ReplyFields::Flag(status, "cs");
    completeCollectionDeco = ReplyFields::Flag(status, "cd");
    GameData::instance().SetEndlessUnlocked(ReplyFields::Flag(status, "eu"));
    GameData::instance().AdoptWorn(ReplyFields::Get(status, "worn"));

    // From here on a new title in this launch begins with FetchStatus, until OnError or a failed
    // login clears the flag.
    LaunchFlags::MENU_BUILT.Set(true);
    BuildMenu();
    // The listener is added before Init, so that a link reported during Init is not missed.
    DRUV::onLinkActivated().AddListener({this, &PanelTitle::OnLinkActivated});
    DRUV::Init();
    Routines::Start(this, Welcome());
}

void PanelTitle::OnError(ResponseState state) {
    const auto startOver = [this] {
        // Without this a title that failed on a later visit would skip SignIn and ask for the
        // status again with the same session.
        LaunchFlags::MENU_BUILT.Set(false);
        navigation().ChangeSceneToTitle();
    };
    widLoading->SetActive(false);
    PushPanel<PanelError>("error")->Init(state, {this, startOver});
}

Routine PanelTitle::Welcome() {
    // Before the sign-in, which the notices may speak of.
    // Each is kept until it is closed, so that a start that ends first tells it again.
    while (const std::optional<std::string> notice = DataNotices::Next()) {
        co_await Closed(PushPanel(*notice));
        DataNotices::Told(*notice);
    }
    co_await LoginGate();
    co_await RedirectOrCheckPanels();
}

// A player with a games profile passes straight through. One who is not signed in, or a guest with
// LOGIN_PASSED unset, gets the login choice. A guest with it set is warned on the first such visit
// and sees nothing on the next. The two dialogs never follow each other in one call.
Routine PanelTitle::LoginGate() {
    if (AuthService::signedIn() && !AuthService::isGuest()) co_return;
    if (!AuthService::signedIn() || !LaunchFlags::LOGIN_PASSED.IsSet()) {
        co_await Closed(PushPanel("login"));
    } else if (!LaunchFlags::GUEST_WARNED.IsSet()) {
        LaunchFlags::GUEST_WARNED.Set(true);
        co_await Closed(PushPanel("warn_guest"));
    }
}

// A waiting link comes before every dialog here and ends the routine. So does a season result,
// which means that the collection dialogs do not follow it on this visit.
Routine PanelTitle::RedirectOrCheckPanels() {
    ShowAttendButton();
    if (RedirectIfWaiting()) co_return;
    if (GameService::hasAttendReward && TutorialFlags::isStageDone()) co_await Closed(PushPanel("attend"));
    if (GameService::hasSeasonResult) {
        PushPanel<PanelSeasonResult>("season_result")->Init(PanelSeasonResult::WAITING);
        co_return;
    }
    if (completeCollectionSnake) co_await Closed(PushPanel("clear_all_snake"));
    if (completeCollectionDeco) PushPanel("clear_all_deco");
}

void PanelTitle::OnLinkActivated() {
    // Noted first, because the redirect may have to wait: if a notice or the login is on top, the
    // flag stays set and RedirectOrCheckPanels finds it after them.
    isWatingRedirect = true;
    if (navigation().isStaticPanelTop()) RedirectIfWaiting();
}

// Returns true only if it has redirected. While DRUV cannot redirect yet, the flag is kept for a
// later call; it is cleared just before Redirect, so that one link is followed once.
bool PanelTitle::RedirectIfWaiting() {
    if (!isWatingRedirect || !DRUV::canRedirect()) return false;
    isWatingRedirect = false;
    DRUV::Redirect();
    return true;
}

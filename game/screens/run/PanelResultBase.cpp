/*
 * Drives the result screen as one routine, `flow`: it sends the finish, reads the reply into the
 * reward, products and flags, sends the exit, and only then lets the mode show its outcome. The
 * steps of the outcome open their dialogs one after another, each waiting for the one before to
 * close. Every departure goes through `Depart`, which stops `flow` and hands over to a routine of
 * its own.
 */
#include "game/screens/run/PanelResultBase.h"

#include "game/model/GameData.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/screens/ranks/PanelSeasonResult.h"
#include "game/screens/run/KeptFinish.h"
#include "game/screens/run/PanelClearBonus.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/shop/ads/PanelAd.h"
#include "platform/scene/Time.h"
#include "platform/widgets/controls/Button.h"

using namespace Engine;
using Tavrin::Closed;

void PanelResultBase::Describe(Fields& fields) {
    PanelBase::Describe(fields);
    fields.Add("btnClose", btnClose).Required();
}

namespace {

/// Long enough to see the screen again, short enough not to keep the player waiting.
constexpr double SEEN_SECONDS = 0.4;

} // namespace

void PanelResultBase::OnStart() {
    flow = StartRoutine(ReportRun());
}

void PanelResultBase::OnBecameTopPanel() {
    PanelBase::OnBecameTopPanel();
    // Restarts the clock whenever a dialog above has gone, so `Seen` counts from the latest return
    // and not from the first opening.
    topSince = Time::realNow();
}

// On top since 10.0 s, the screen counts as seen from 10.4 s on. While another panel covers it,
// the wait goes on however long that takes.
Wait PanelResultBase::Seen() const {
    return While([this] { return navigation().topPanel().get() != this || Time::realNow() < topSince + SEEN_SECONDS; });
}

Routine PanelResultBase::ReportRun() {
    const ServerCall finish{this, &PanelResultBase::SendKeptFinish};
    const std::optional<Json> finished = co_await Request(finish, WhenRefused::ToTitle);
    if (!finished) co_return;
    // A paid finish arrives as a reply, which `SendKeptFinish` passes on untouched, so the kept
    // run is dropped here.
    KeptFinish::instance().Forget(gameResult);
    ReadFinishReply(*finished);

    const ServerCall exit{this, &PanelResultBase::SendExit};
    const std::optional<Json> exited = co_await Request(exit, WhenRefused::ToTitle);
    if (!exited) co_return;
    co_await WaitStartAsync();
    co_await ShowOutcome();
}

// Wraps only the failure handler. A refusal drops the kept run, while a state in which the server
// has not judged it leaves the run in place to be sent again. The caller's handler comes last,
// when the records are already settled.
void PanelResultBase::SendKeptFinish(OnReply onReply, OnFailure onFailure) {
    const OnFailure forgetJudged = {this, [this, onFailure](ResponseState state) {
                                        if (KeptFinish::IsAnswered(state)) KeptFinish::instance().Forget(gameResult);
                                        // A clear that the server turned down is none in the game's records either.
                                        if (state == ResponseState::REQUEST_ERROR && gameResult.clear)
                                            GameService::record.Restore();
                                        onFailure(state);
                                    }};
    SendFinish(std::move(onReply), forgetJudged);
}

void PanelResultBase::ReadFinishReply(const Json& body) {
    using namespace ReplyFields;
    // Without a paid reward in the reply, `reward` keeps its initial value, and `ShowClearBonus`
    // skips its dialog if the amount is not above zero.
    if (const Json& paid = Get(body, "reward"); !paid.empty()) reward = DReward(paid).ToChestProduct();
    products = DProduct::ParseProducts(Get(Get(body, "list"), "items"));
    hasCollectionReward = Flag(body, "cs");
    const Json& extra = Get(body, "extra");
    if (Flag(extra, "seasonEnded")) GameService::game.SetSeasonEnd();
    ReadExtra(extra);
}

Routine PanelResultBase::ShowClearBonus() {
    if (reward.amount <= 0) co_return;
    co_await Seen();
    const auto bonus = PushPanel<PanelClearBonus>("clear_bonus");
    bonus->Init(reward, products);
    // The run's summary counts what the run paid in all, the bonus's coins too.
    bonus->onBonusPaid.Add({this, [](const ProductInfo& paid) {
                                // The bonus is added to the total so far: 120 earned and a bonus
                                // of 50 store 170. A bonus of another type leaves the total alone.
                                GameData& data = GameData::instance();
                                if (paid.type == ProductItemType::coin)
                                    data.SetEndlessResultCoin(data.GetEarnedCoin() + paid.amount);
                            }});
    co_await Closed(bonus);
    GameData::instance().ApplyMoneyQueue();
}

Routine PanelResultBase::ShowReview() {
    if (!GameData::instance().CanShowReview()) co_return;
    co_await Seen();
    co_await Closed(PushPanel("review"));
}

Routine PanelResultBase::ShowSnakeCollection() {
    if (!hasCollectionReward) co_return;
    co_await Seen();
    co_await Closed(PushPanel("clear_all_snake"));
}

Routine PanelResultBase::Complete() {
    // Either flag is enough to end in the season's result. On that path the buttons stay hidden,
    // as the screen leaves for the title by itself.
    if (!GameService::game.seasonEnded && !GameService::result.seasonEnded) co_return ShowButtons();
    co_await Seen();
    const auto season = PushPanel<PanelSeasonResult>("season_result");
    season->Init(PanelSeasonResult::ENDED_IN_RUN);
    co_await Closed(season);
    DepartToTitle();
}

void PanelResultBase::ShowButtons() {
    btnClose->object().SetActive(true);
}

Async<bool> PanelResultBase::RequestRun(ServerCall call) {
    // Holding `call` by reference works because the coroutine's frame keeps the parameter until
    // the request has ended. The blocker is raised inside the wrapper, so a repeated attempt
    // raises it again.
    const ServerCall behindBlocker = [this, &call](OnReply onReply, OnFailure onFailure) {
        navigation().ToggleBlockerPanel(true);
        call(std::move(onReply), std::move(onFailure));
    };
    // The answer is heard before the back key is read in the frame in which it arrives, but this goes on only later in
    // that frame: leaving then would waste the life or ticket that the server has just taken.
    isRequestingRun = true;
    const std::optional<Json> body = co_await Request(behindBlocker, WhenRefused::ToTitle);
    isRequestingRun = false;
    co_return body.has_value();
}

void PanelResultBase::DepartToTitle() {
    if (isRequestingRun) return;
    Depart({this, [this] { navigation().ChangeSceneToTitle(); }});
}

void PanelResultBase::Depart(Action next) {
    if (std::exchange(departing, true)) return;
    // `Complete` can get here from within `flow`, so the departure must not be a part of it: it
    // would be stopped along with the flow on the next line.
    StartRoutine(DepartThroughInterstitial(std::move(next)));
    flow.Stop();
}

Routine PanelResultBase::DepartThroughInterstitial(Action next) {
    bool shown = false;
    if (showInterstitial && !Game::passInterstitial) {
        const auto ad = PushPanel<PanelAdInterstitial>("ad_interstitial");
        ad->Init(AnalyticHelper::InterstitialAdLocations::result);
        shown = co_await Tavrin::ResultOf(ad);
    }
    // Both flags are set whether or not an ad was shown, and before `next`, which may leave the
    // scene. Only an ad that was shown resets the interstitial.
    GameData& data = GameData::instance();
    if (!data.IsFirstClear()) data.SetFirstClearFlag();
    if (!data.IsSecondStart()) data.SetSecondStartFlag();
    if (shown) data.ResetInterstitial(0);
    next();
}

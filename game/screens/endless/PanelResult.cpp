/*
 * Reports a finished endless run and then plays its outcome step by step. The base gets the
 * endless server calls from `SendFinish` and `SendExit`, and `ReadExtra` keeps the score, the
 * points still missing and the prizes from the reply. `ShowOutcome` picks one of three views from
 * these and awaits each later step in turn. The player leaves for the title, or through
 * `PlayAgain` for another run, which needs a ticket and the server's consent.
 */
#include "game/screens/endless/PanelResult.h"

#include "framework/ui/animation/AnimationEndListener.h"
#include "framework/ui/localization/Localization2.h"
#include "framework/ui/widgets/tweens/TweenProgressBar.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/model/catalog/SnakeColors.h"
#include "game/model/progress/AchieveHelper.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/shop/collections/PanelNewSnake.h"
#include "game/shop/shops/PanelShopTicket.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Image.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;
using AnalyticHelper::ResultActions;
using Tavrin::AnimationEndListener;
using Tavrin::Localization2;

namespace {

// Needs both a next prize and points still missing. With a prize at 500 and a score of 520,
// `ShowBestView` passes -20 and the label is hidden.
void ShowWayToNextPrize(Label& label, int points) {
    label.object().SetActive(AchieveHelper::GetScoreForNextPrize() > 0 && points > 0);
    label.SetText(Localization2::Get(FormatInvariant("@UI_0032|{0}", points)));
}

} // namespace

void PanelResult::Describe(Fields& fields) {
    PanelResultBase::Describe(fields);
    ENGINE_FIELDS(fields, widLoading, widNormal, widBestScore, widPrize, txtNextPrizeScoreNormal, txtNextPrizeScoreNext,
                  txtPrizeMessage, sprSnakeFail, sprPrize, texSnake2, animFoodToCoinNormal, animFoodToCoinBest,
                  animFoodToCoinPrize, btnPlay);
    // Names and members pair up by position: `sprSnakeBody1` fills `tail`, and `barSnakeBody1`
    // fills `body`. The order must stay the same in both lists.
    fields.AddAll("widSnake1, sprSnakeHead1, sprSnakeBody1, barSnakeBody1, animSnakeBody1", plainGauge.root,
                  plainGauge.head, plainGauge.tail, plainGauge.body, plainGauge.stretch);
    fields.AddAll("widSnake2, sprSnakeHead2, sprSnakeBody2, barSnakeBody2, animSnakeBody2", prizeGauge.root,
                  prizeGauge.head, prizeGauge.tail, prizeGauge.body, prizeGauge.stretch);
}

void PanelResult::OnAwake() {
    GameData& data = GameData::instance();
    data.FlushInGameData(true);
    btnClose->object().SetActive(false);
    btnPlay->object().SetActive(false);

    // Raised first, so that this run is already counted when the ad is decided.
    data.IncrInterstitialCount();
    // A score that reaches `interstitialScore` makes the ad due by itself, but a purchase of no
    // ads overrules both conditions.
    const bool isDue = data.CanShowInterstitial(false) || data.GetScore() >= GameSettings::instance().interstitialScore;
    showInterstitial = isDue && !data.IsPurchasedNoAds();
}

void PanelResult::SendFinish(OnReply onReply, OnFailure onFailure) {
    GameService::EndlessFinish(gameResult, std::move(onReply), std::move(onFailure));
}

void PanelResult::SendExit(OnReply onReply, OnFailure onFailure) {
    GameService::EndlessExit(std::move(onReply), std::move(onFailure));
}

void PanelResult::ReadExtra(const Json& extra) {
    // `reward` has to be filled before this runs; without coins the stored amount is left alone.
    if (reward.amount > 0) GameData::instance().SetEndlessResultCoin(reward.amount);
    isBestScore = ReplyFields::Flag(extra, "isBestScore");
    scoreRemain = ReplyFields::Int(extra, "scoreRemain");
    // Once the season has ended no prizes are read, so even a best score gets the plain best view.
    // The score fields above are kept all the same.
    if (GameService::game.seasonEnded) return;

    const std::vector<DProduct> snakes = DProduct::ParseProducts(ReplyFields::Get(extra, "snakes"));
    const std::vector<DReward> snakeRewards = DReward::ParseRewards(ReplyFields::Get(extra, "snakeRewards"));
    // Snakes and rewards match by index. With three snakes and two rewards, the third prize gets
    // an empty `ChestProduct`. A snake without rewards of its own is skipped, and the others keep
    // their match.
    for (size_t i = 0; i < snakes.size(); ++i)
        if (!snakes[i].rewards.empty())
            prizes.push_back({snakes[i].rewards.front().info,
                              i < snakeRewards.size() ? snakeRewards[i].ToChestProduct() : ChestProduct()});
}

Routine PanelResult::ShowOutcome() {
    btnClose->onClick.Add({this, &PanelResult::OnClick_Close});
    btnPlay->onClick.Add({this, [this] { StartRoutine(PlayAgain()); }});
    if (isBestScore) GameData::instance().IncrReviewWaitCount();

    widLoading->SetActive(false);
    // Exactly one view is shown, and it hands back its own coin animation for the step below.
    // `ShowPrizeView` reads the last prize, so it must not be chosen while `prizes` is empty.
    AnimationEndListener& foodToCoin = !isBestScore     ? ShowNormalView()
                                       : prizes.empty() ? ShowBestView()
                                                        : ShowPrizeView();
    const Gauge& gauge = ShowGauge();
    // Only a best score holds the sequence until the gauge has finished stretching; otherwise the
    // coins may start while it still moves.
    if (isBestScore) co_await While([&] { return gauge.stretch->enabled(); });

    if (reward.amount > 0) {
        foodToCoin.Play();
        co_await While([&] { return foodToCoin.isPlaying(); });
        GameData::instance().IncrSnakeDirectBuyWaitCount(reward.amount);
    }
    co_await ShowClearBonus();
    co_await ShowPrizes();
    co_await ShowSnakeCollection();
    if (isBestScore) co_await ShowReview();
    co_await Complete();
}

AnimationEndListener& PanelResult::ShowNormalView() {
    widNormal->SetActive(true);
    sprSnakeFail->sprite = GameData::GetSnakeThumbnail(true);
    ShowWayToNextPrize(*txtNextPrizeScoreNormal, scoreRemain);
    return *animFoodToCoinNormal;
}

AnimationEndListener& PanelResult::ShowBestView() {
    widBestScore->SetActive(true);
    ShowWayToNextPrize(*txtNextPrizeScoreNext, AchieveHelper::GetScoreForNextPrize() - GameData::instance().GetScore());
    return *animFoodToCoinBest;
}

AnimationEndListener& PanelResult::ShowPrizeView() {
    // When several snakes were won, the last one is pictured here and on the gauge, while
    // `ShowPrizes` later goes through them all.
    const int snakeId = prizes.back().snakeId;
    GameData::instance().SetPrize(snakeId);
    widPrize->SetActive(true);
    // The id is padded to two digits after a fixed 00, so snake 7 gives `@DYN_PRIZE_0007` and
    // snake 12 gives `@DYN_PRIZE_0012`.
    txtPrizeMessage->SetText(Localization2::Get(FormatInvariant("@UI_0030|@DYN_PRIZE_00{0:00}", snakeId)));
    sprPrize->sprite = GameData::GetPrizeSprite(snakeId);
    texSnake2->sprite = GameData::GetSnakeThumbnail(snakeId, true);
    return *animFoodToCoinPrize;
}

// A prize fills its gauge completely. Otherwise the share is the score against the score that is
// needed: 300 with 100 still missing gives 300 / 400 = 0.75, and nothing missing gives 1. The
// caller waits on the gauge that is returned, so it has to be the one shown.
const PanelResult::Gauge& PanelResult::ShowGauge() {
    if (!prizes.empty()) {
        prizeGauge.Show(prizes.back().snakeId, 1);
        return prizeGauge;
    }
    // The snake that the player wears runs along it, as it does in the picture above.
    plainGauge.Show(GameData::instance().GetSelectedSnake(),
                    scoreRemain > 0 ? float(gameResult.score) / float(gameResult.score + scoreRemain) : 1);
    return plainGauge;
}

void PanelResult::Gauge::Show(int snakeId, float share) const {
    const SnakeColor& look = SnakeColors::instance()[snakeId];
    head->color = look.At(0);
    body->color = look.At(0.5f);
    tail->color = look.At(1);
    stretch->to = share;
    // Comes last, so that the gauge appears with its colours and its target already set.
    root->SetActive(true);
}

Routine PanelResult::ShowPrizes() {
    // The loop keeps a reference into `prizes` across its waits, so the list must not change until
    // the last dialog has closed.
    for (const Prize& prize : prizes) {
        co_await Seen();
        const auto dialog = PushPanel<PanelNewSnakePrize>("new_snake_prize");
        dialog->Init(prize.snakeId, prize.reward);
        co_await Tavrin::Closed(dialog);
    }
}

void PanelResult::ShowButtons() {
    PanelResultBase::ShowButtons();
    btnPlay->object().SetActive(true);
}

void PanelResult::OnClick_Close() {
    // The exit is reported here for the button; `GoBack` leaves without this step.
    AnalyticHelper::ReportChallengeResultAction(ResultActions::exit);
    DepartToTitle();
}

void PanelResult::GoBack() {
    // Until it has opened, the run has not been reported.
    if (isOpened() && !GameService::isBusy) DepartToTitle();
}

Routine PanelResult::PlayAgain() {
    // A second tap while the first one's call is under way must not ask for another run.
    if (GameService::isBusy) co_return;
    // Buying a ticket does not start the run: the routine ends here, and the player has to press
    // play again.
    if (GameService::items.tket.amount <= 0) co_return PushPanel<PanelShopTicket>("shop_ticket")->Init(true);
    const ServerCall retry = [](OnReply onReply, OnFailure onFailure) {
        GameService::EndlessRetry(0, std::move(onReply), std::move(onFailure));
    };
    const bool granted = co_await RequestRun(retry);
    // Without a granted run no replay is reported and the scene does not change.
    if (!granted) co_return;
    AnalyticHelper::ReportChallengeResultAction(ResultActions::replay);
    // The scene change is handed to `Depart` rather than made here, so that whatever leaving
    // involves can come first.
    Depart({this, [this] { navigation().ChangeScene("Game"); }});
}

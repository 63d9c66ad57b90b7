/*
 * Settles a finished stage locally, reports it to the server, and then walks the player through
 * what the reply brought. `Init` must come first, because the request and the later branches read
 * the result it stores. `ReadExtra` keeps the reply's fields, and `ShowOutcome` picks the clear or
 * the fail flow from them. Each flow waits for one dialog to close before it opens the next. The
 * buttons then lead to a retry, the next stage or the title.
 */
#include "game/screens/stage/PanelResultStage.h"

#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/screens/stage/StageStart.h"
#include "game/screens/stage/WidgetDecoProgress.h"
#include "game/screens/stage/WidgetSnakeOffer.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/shop/collections/PanelNewDeco.h"
#include "game/shop/collections/PanelNewSnake.h"
#include "game/shop/collections/PanelNewSnakeClear.h"
#include "game/shop/collections/PanelShopSnake.h"
#include "platform/widgets/controls/Button.h"

using AnalyticHelper::ResultActions;
using Engine::Routine;
using Tavrin::Closed;

namespace {

// Compared for equality with the number of decorations owned.
constexpr size_t ALL_DECOS = 11;

bool IsLastStage() {
    return Game::stageId == GameData::instance().stageMax;
}

} // namespace

void PanelResultStage::Describe(Engine::Fields& fields) {
    PanelResultBase::Describe(fields);
    ENGINE_FIELDS(fields, widFail, widClear, widBestRecord, widNormalRecord, widFailButtons, widClearButtons,
                  widClearButtonsWithoutNext, widLoading, widDecoProgress, widGatcha, btnRetry, btnReplay, btnExit,
                  btnNext, btnPurchase);
}

void PanelResultStage::OnAwake() {
    for (const auto& part : {widFail, widFailButtons, widClear, widClearButtons, widClearButtonsWithoutNext})
        part->SetActive(false);
    const GameData& data = GameData::instance();
    // A purchase that removes ads overrides whatever the interstitial check says.
    showInterstitial = data.CanShowInterstitial(false) && !data.IsPurchasedNoAds();
}

void PanelResultStage::Init(DReqGameResult result, bool isBest) {
    gameResult = std::move(result);
    GameData& data = GameData::instance();
    // Moves the run's data over before the steps below, which differ for a clear and a failure.
    data.FlushInGameData(gameResult.clear);
    data.IncrInterstitialCount();
    btnClose->object().SetActive(false);

    widBestRecord->SetActive(isBest);
    widNormalRecord->SetActive(!isBest);
    (gameResult.clear ? widClear : widFail)->SetActive(true);
    // A failure applies the queued money here. A clear of stage 7 records 8 as the last played; a
    // negative id records nothing.
    if (!gameResult.clear)
        data.ApplyMoneyQueue();
    else if (Game::stageId >= 0)
        data.SetLastPlayedStageId(Game::stageId + 1);
}

void PanelResultStage::SendFinish(OnReply onReply, OnFailure onFailure) {
    GameService::GameFinish(gameResult, onReply, onFailure);
}

void PanelResultStage::SendExit(OnReply onReply, OnFailure onFailure) {
    GameService::GameExit(onReply, onFailure);
}

void PanelResultStage::ReadExtra(const Engine::Json& extra) {
    using namespace ReplyFields;
    starOld = Int(extra, "starOld");
    starNew = Int(extra, "starNew");
    starLimit = Int(extra, "starLimit");
    hasBuyableDeco = Flag(extra, "hasBuyableDeco");
    decoPid = Int(extra, "decoPid");
    endlessUnlocked = Flag(extra, "endlessUnlocked");
    // The product is kept only if it has a reward, because `OfferSnake` reads the first one
    // without checking. Otherwise `snakeProd` stays empty.
    if (DProduct snake(Get(extra, "snakeProd")); Flag(extra, "hasBuyableSnake") && !snake.rewards.empty())
        snakeProd = std::move(snake);
}

// Not a coroutine itself: the loading sign goes and the buttons are wired during the call, and the
// caller waits on the chosen flow.
Routine PanelResultStage::ShowOutcome() {
    widLoading->SetActive(false);
    WireButtons();
    return gameResult.clear ? ClearFlow() : FailFlow();
}

void PanelResultStage::WireButtons() {
    for (const auto& button : {btnClose, btnExit}) button->onClick.Add({this, &PanelResultStage::Exit});
    for (const auto& buttons : {btnRetry, btnReplay})
        for (const auto& button : buttons)
            button->onClick.Add({this, [this] { StartRoutine(Play(ResultActions::retry)); }});
    btnNext->onClick.Add({this, [this] { StartRoutine(Play(ResultActions::next)); }});
    btnPurchase->onClick.Add({this, [this] { StartRoutine(OfferSnake()); }});
}

Routine PanelResultStage::ClearFlow() {
    co_await Engine::RealSeconds(GameSettings::instance().stageClearFlowDelay);
    // The bar moves only if the run added food. With 30 before, 45 after and a limit of 100, it
    // fills from 30 to 45 of 100.
    if (hasBuyableDeco && starOld != starNew) co_await widDecoProgress->Fill(starOld, starNew, starLimit);
    if (decoPid > 0) co_await OfferNewDeco();
    co_await ShowClearBonus();
    co_await AnnounceEndless();
    // Reached on each clear of the last stage, but the dialog opens only while `GameData` still
    // calls it the first.
    if (IsLastStage() && GameData::instance().IsFirstAllStageClear()) {
        co_await Seen();
        co_await Closed(PushPanel("clear_all_stage"));
    }
    co_await ShowReview();
    // The offer appears only after the dialogs above, so it does not compete with them.
    widGatcha->Show(snakeProd);
    co_await ShowSnakeCollection();
    co_await Complete();
}

// A failure can still announce the endless mode, but it skips the decoration, the bonus and the
// snake offer.
Routine PanelResultStage::FailFlow() {
    co_await AnnounceEndless();
    co_await ShowReview();
    co_await Complete();
}

Routine PanelResultStage::OfferNewDeco() {
    GameData& data = GameData::instance();
    data.IncrReviewWaitCount();
    // The dialog returns no result, so a purchase is recognized by comparing the count before and
    // after.
    const size_t ownedBefore = data.GetDecos().size();
    co_await Seen();
    const auto offer = PushPanel<PanelNewDeco>("new_deco");
    offer->Init(decoPid, true);
    co_await Closed(offer);
    if (data.GetDecos().size() == ownedBefore) co_return;
    co_await Seen();
    // Going from 10 to 11 shows the completion dialog before the collection. Going from 3 to 4
    // opens the collection directly.
    if (data.GetDecos().size() == ALL_DECOS) {
        co_await Closed(PushPanel("clear_all_deco"));
        co_await Seen();
    }
    co_await Closed(PushPanel("deco"));
}

Routine PanelResultStage::AnnounceEndless() {
    // The server may go on sending the flag; the local record, set when the panel starts, keeps
    // the dialog from coming back.
    if (!endlessUnlocked || GameData::instance().IsOpenedEndlessUnlockPanel()) co_return;
    co_await Seen();
    co_await Closed(PushPanel("endless_unlock"));
}

Routine PanelResultStage::OfferSnake() {
    // Read now, because a purchase replaces `snakeProd` with the next product, and the last dialog
    // needs the snake just bought.
    const int snakeId = snakeProd->rewards.front().info;
    bool bought = false;
    const auto offer = PushPanel<PanelNewSnakeClear>("new_snake_clear");
    // `bought` is captured by reference. It lives in this routine's frame, which stays alive while
    // it waits for the offer to close.
    offer->Init(*snakeProd, {this, [this, &bought](const std::optional<DProduct>& next) {
                                 bought = true;
                                 // A next product without rewards counts as none, which keeps the
                                 // rule that a stored product has at least one.
                                 snakeProd = next && !next->rewards.empty() ? next : std::nullopt;
                                 widGatcha->Show(snakeProd);
                             }});
    co_await Closed(offer);
    widGatcha->Show(snakeProd);
    if (!bought) co_return;
    // Completing the collection is announced first; the new snake is shown after that dialog
    // closes.
    if (GameData::instance().GetSnakes().size() == PanelShopSnake::COLLECTION_SIZE)
        co_await Closed(PushPanel("clear_all_snake"));
    PushPanel<PanelNewSnake>("new_snake")->Init(snakeId);
}

void PanelResultStage::ShowButtons() {
    // Exactly one of the three rows is then shown. The last stage gets the row without a next
    // button, since no stage follows it.
    PanelResultBase::ShowButtons();
    (!gameResult.clear ? widFailButtons
     : IsLastStage()   ? widClearButtonsWithoutNext
                       : widClearButtons)
        ->SetActive(true);
}

void PanelResultStage::GoBack() {
    // The back key is ignored while a request is running, so it cannot leave in the middle of one.
    if (!GameService::isBusy) Exit();
}

void PanelResultStage::Exit() {
    AnalyticHelper::ReportStageResultAction(gameResult.clear, ResultActions::exit);
    DepartToTitle();
}

Routine PanelResultStage::Play(ResultActions action) {
    // The busy test comes first, so a second tap during a request does not open the shop either.
    if (GameService::isBusy || !StageStart::HasLifeOrOpenShop()) co_return;
    const bool isNext = action == ResultActions::next;
    // From stage 7, a retry asks for 7 and next asks for 8.
    const int stageId = Game::stageId + (isNext ? 1 : 0);
    const ServerCall call = [=](OnReply onReply, OnFailure onFailure) {
        (isNext ? GameService::GameNext : GameService::GameRetry)(stageId, onReply, onFailure);
    };
    // Without a granted run the result stays open, and no action is reported.
    if (!co_await RequestRun(call)) co_return;
    AnalyticHelper::ReportStageResultAction(gameResult.clear, action);
    // The id is captured by value, because the departure may run the callback after this routine
    // has ended.
    Depart([stageId] { StageStart::Enter(stageId); });
}

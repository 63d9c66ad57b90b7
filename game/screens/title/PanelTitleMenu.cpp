/*
 * Fills the title's menu from GameData and the tutorial flags, and ties its buttons to their
 * panels. BuildMenu runs when the status has been stored, and binds the buttons as its last step.
 * Most presses pass through one filter that drops them while GameService is busy. The two
 * collection buttons go through OpenCollection instead, which brings the snake on the title up to
 * date when the panel closes.
 */
#include "game/model/GameData.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/screens/options/PanelOption.h"
#include "game/screens/title/PanelTitle.h"
#include "game/screens/title/TitleSnake.h"
#include "game/screens/title/account/TutorialFlags.h"
#include "game/server/GameService.h"
#include "game/shop/shops/PanelShopCoin.h"
#include "game/shop/widgets/WidgetNoAdsPurchase.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Image.h"

using namespace Engine;
using AnalyticHelper::TitleActions;

namespace {

void ReportTitleAction(TitleActions action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::TITLE_ACTION, action);
}

} // namespace

void PanelTitle::BuildMenu() {
    const GameData& data = GameData::instance();
    widLoading->SetActive(false);
    widMenu->SetActive(true);
    ShowAttendButton();

    snake->Init(data.GetSelectedSnake(), data.GetSelectedDeco());
    // A prize of 0 has no sprite of its own and shows "prize-xx"; a prize of 3 shows what
    // GetPrizeSprite(3) names.
    sprPrize->sprite = data.GetPrize() > 0 ? GameData::GetPrizeSprite(data.GetPrize()) : "prize-xx";
    btnNoAds->Init();
    widNewDeco->SetActive(!data.GetNewDecos().empty());
    widNewShop->SetActive(!data.GetNewSnakes().empty());

    // Both buttons follow the same flag in opposite ways, so exactly one of them is shown.
    btnPlayEndless->object().SetActive(data.endlessUnlocked());
    btnPlayEndlessLocked->object().SetActive(!data.endlessUnlocked());
    sprNewEndless->SetActive(!TutorialFlags::isEndlessDone());
    // This adds handlers and removes none, so BuildMenu must run once for each title; a second run
    // would make every press act twice.
    BindButtons();
}

void PanelTitle::ShowAttendButton() {
    btnAttend->object().SetActive(TutorialFlags::isStageDone());
}

void PanelTitle::BindButtons() {
    // The wrapper reads isBusy at the press, not when the button is bound. A press that comes
    // while it is set is dropped, not kept for later.
    const auto unlessBusy = [this](const Ref<Button>& button, auto action) {
        button->onClick.Add({this, [action] {
                                 if (!GameService::isBusy) action();
                             }});
    };
    unlessBusy(btnPlayStage, [this] { OnClick_PlayStage(); });
    unlessBusy(btnPlayEndless, [this] {
        ReportTitleAction(TitleActions::challenge);
        PushPanel("endless_ready");
    });
    unlessBusy(btnOption, [this] {
        ReportTitleAction(TitleActions::option);
        PushPanel<PanelOption>("option")->Init(true);
    });
    unlessBusy(btnAttend, [this] { PushPanel("attend"); });
    unlessBusy(btnProfile, [this] { PushPanel("profile"); });
    unlessBusy(btnEndless, [this] { PushPanel("endless"); });
    unlessBusy(btnCoinShop, [this] { PushPanel<PanelShopCoin>("shop_coin")->Init(/*closeAfterPurchase=*/false); });
    unlessBusy(btnLeaderboard, [this] { OnClick_Leaderboard(); });
    btnDeco->onClick.Add({this, [this] { OpenCollection("deco", TitleActions::deco, widNewDeco); }});
    btnSnake->onClick.Add({this, [this] { OpenCollection("shop", TitleActions::mysnake, widNewShop); }});
}

void PanelTitle::OnClick_PlayStage() {
    ReportTitleAction(TitleActions::stage);
    if (TutorialFlags::isStageDone())
        PushPanel("stage_select");
    else
        navigation().ChangeScene("Game_Stage_Tutorial");
}

void PanelTitle::OnClick_Leaderboard() {
    // Read once, so that the report and the choice of panel agree. Without a season nothing is
    // reported and "join_season" opens.
    const bool hasSeason = GameService::season.isExist();
    if (hasSeason) ReportTitleAction(TitleActions::rank);
    PushPanel(hasSeason ? "rank" : "join_season");
}

void PanelTitle::OpenCollection(const char* type, TitleActions action, Ref<SceneObject> newMark) {
    // Runs after OpenCollection has returned, so it holds its own copy of newMark. The snake is
    // changed only if an id differs: with snake 2 and deco 5 shown, choosing deco 7 calls
    // Change(2, 7), while closing without a choice leaves the figure alone.
    const auto showChoice = [this, newMark] {
        newMark->SetActive(false);
        const GameData& data = GameData::instance();
        if (snake->snakeId() != data.GetSelectedSnake() || snake->decoId() != data.GetSelectedDeco())
            snake->Change(data.GetSelectedSnake(), data.GetSelectedDeco());
    };
    ReportTitleAction(action);
    PushPanel(type)->onClose.AddOnce({this, showChoice});
}

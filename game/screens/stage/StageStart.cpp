/*
 * Takes the player from a play button to the stage's scene: HasLifeOrOpenShop is the check to make
 * first, Request asks the server, and its success calls Enter. An error opens a dialog that can
 * send the same request again or go to the title.
 */
#include "game/screens/stage/StageStart.h"

#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "game/screens/common/PanelError.h"
#include "game/server/GameService.h"
#include "game/shop/shops/PanelShopLife.h"

using Tavrin::UINavigationController;

bool StageStart::HasLifeOrOpenShop() {
    if (GameData::instance().CanBuy(Money::DEFAULT_PRICE_LIFE_1)) return true;
    UINavigationController::instance()->PushPanel<PanelShopLife>("shop_life")->Init(true);
    return false;
}

void StageStart::Request(int stageId) {
    UINavigationController* navigation = &*UINavigationController::instance();
    // Captured by value, because the answer can come after Request has returned.
    const auto onError = [=](ResponseState state) {
        PanelError::Show(state, {navigation, [=] { Request(stageId); }},
                         {navigation, [=] { navigation->ChangeSceneToTitle(); }});
    };
    navigation->ToggleBlockerPanel(true);
    GameService::GameStart(stageId, {navigation, [=](const Engine::Json&) { Enter(stageId); }}, {navigation, onError});
}

void StageStart::Enter(int stageId) {
    // The mode is set before the scene changes, so that the new scene finds it.
    Game::SetMode(GameMode::Stage, stageId);
    UINavigationController::instance()->ChangeScene("Game_Stage");
}

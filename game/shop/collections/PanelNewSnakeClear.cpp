/*
 * Offers a single snake through a `WidgetSnakePurchase` and closes once it is bought. `OnStart`
 * subscribes to the widget's two events and `OnBeforeClosing` unsubscribes: one passes the next
 * offer on to the opener, the other records the rewards and closes the panel. `Init` stores the
 * opener's callback, so it must precede any purchase.
 */
#include "game/shop/collections/PanelNewSnakeClear.h"

#include "game/model/GameData.h"
#include "game/server/GameService.h"
#include "game/shop/collections/WidgetSnakePurchase.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Image.h"

using namespace Engine;

void PanelNewSnakeClear::Describe(Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, sprSnake, widPurchase);
}

void PanelNewSnakeClear::Init(const DProduct& offer, OnPurchase callback) {
    onPurchased = std::move(callback);
    sprSnake->sprite = GameData::GetSnakeThumbnail(WidgetSnakePurchase::SnakeOf(offer.rewards), true);
    // `SetProduct` also accepts the server's JSON, as in `PanelShopSnake`; the explicit optional
    // says which form is meant.
    widPurchase->SetProduct(std::optional(offer));
}

void PanelNewSnakeClear::OnStart() {
    btnClose->onClick.Add({this, &PanelNewSnakeClear::OnClick_Close});
    // Reset as soon as the offer is shown, whether or not the snake is bought. The wait count is
    // reset at closing, again in both cases.
    GameData::instance().ResetSnakeUnlockPrice();
    widPurchase->onNextProduct().AddListener({this, &PanelNewSnakeClear::OnNextProduct});
    widPurchase->onPurchased().AddListener({this, &PanelNewSnakeClear::OnPurchased});
}

void PanelNewSnakeClear::OnBecameTopPanel() {
    PanelBase::OnBecameTopPanel();
    // A panel that lay on top may have changed what the player can pay.
    widPurchase->UpdateStatus();
}

void PanelNewSnakeClear::OnPurchased(const std::vector<DReward>& rewards) {
    WidgetSnakePurchase::RecordPurchase(rewards);
    Close(true);
}

void PanelNewSnakeClear::OnClick_Close() {
    if (!GameService::isBusy) Close();
}

void PanelNewSnakeClear::OnBeforeClosing() {
    GameData::instance().ResetSnakeDirectBuyWaitCount();
    widPurchase->onNextProduct().RemoveListener({this, &PanelNewSnakeClear::OnNextProduct});
    widPurchase->onPurchased().RemoveListener({this, &PanelNewSnakeClear::OnPurchased});
}

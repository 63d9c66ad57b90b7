/*
 * Shows the snake collection and sells the next snake in it. `Fetch` brings the offers, `Read`
 * hands them to the purchase widget, and `Build` fills the grid and picks the section to show. A
 * purchase comes back through `OnPurchased`, which records it, refreshes the panel and starts
 * `PresentSnake` for the dialogs that follow.
 */
#include "game/shop/collections/PanelShopSnake.h"

#include "game/model/GameData.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/shop/collections/PanelNewSnake.h"
#include "game/shop/collections/WidgetSnakePurchase.h"
#include "game/shop/collections/grids/ShopSnakeList.h"
#include "platform/widgets/controls/Button.h"

using namespace Engine;

void PanelShopSnake::Describe(Fields& fields) {
    PanelFetching::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, scrollView, widPurchase, widBuyComplete, widAllComplete);
}

void PanelShopSnake::OnAwake() {
    widPurchase->onPurchased().AddListener({this, &PanelShopSnake::OnPurchased});
    Fetch(GameService::GetSnakes);
}

void PanelShopSnake::Read(const Json& body) {
    widPurchase->SetProduct(ReplyFields::Get(body, "list"));
}

void PanelShopSnake::Build() {
    btnClose->onClick.Add({this, &PanelShopSnake::CloseUnlessBusy});
    scrollView->PlaceAbove(panelDepth());
    scrollView->Init();
    ShowWhatIsLeft();
}

void PanelShopSnake::ShowWhatIsLeft() {
    const GameData& player = GameData::instance();
    // Exactly one of the three sections shows. A sale needs both a snake that the player can still
    // buy and an offer from the server; without either, the number of snakes owned decides between
    // the other two.
    const bool onSale = player.HasBuyableSnake() && widPurchase->hasProduct();
    const bool ownsAll = player.GetSnakes().size() >= COLLECTION_SIZE;
    widPurchase->object().SetActive(onSale);
    widBuyComplete->SetActive(!onSale && !ownsAll);
    widAllComplete->SetActive(!onSale && ownsAll);
}

void PanelShopSnake::OnBecameTopPanel() {
    PanelFetching::OnBecameTopPanel();
    widPurchase->UpdateStatus();
}

void PanelShopSnake::OnPurchased(const std::vector<DReward>& rewards) {
    // Recorded first, because `ShowWhatIsLeft` counts the player's snakes from `GameData`.
    WidgetSnakePurchase::RecordPurchase(rewards);
    scrollView->OnAddedNewSnake();
    ShowWhatIsLeft();
    if (!rewards.empty()) Routines::Start(this, PresentSnake(WidgetSnakePurchase::SnakeOf(rewards)));
}

Routine PanelShopSnake::PresentSnake(int id) {
    const GameData& player = GameData::instance();
    // Remembered before the dialog opens, since its button can select the new snake.
    const int selectedBefore = player.GetSelectedSnake();
    const auto dialog = PushPanel<PanelNewSnake2>("new_snake2");
    dialog->Init(id);
    co_await Closed(dialog);

    // The grid was last refreshed before the dialog, so a selection made there calls for another
    // refresh.
    if (player.GetSelectedSnake() != selectedBefore) scrollView->OnAddedNewSnake();
    // Checked only after a purchase and once the first dialog has closed, so the two do not
    // overlap. Opening this panel claims the reward for the whole collection.
    if (player.GetSnakes().size() == COLLECTION_SIZE) PushPanel("clear_all_snake");
}

void PanelShopSnake::OnBeforeClosing() {
    GameData::instance().ClearNewSnakes();
    widPurchase->onPurchased().RemoveListener({this, &PanelShopSnake::OnPurchased});
}

/*
 * Fetches the continues on sale, builds the matching buttons, and reports through `onClose`
 * whether one was bought. A good reply and an abandoned error both end in `Build`, which then
 * shows either offers or just the exit. A purchase updates the counters in `Game` that
 * `PanelGameStage` checks at the next death.
 */
#include "game/screens/stage/PanelContinue.h"

#include "game/model/Game.h"
#include "game/screens/common/PanelError.h"
#include "game/screens/common/WidgetWornSnake.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/shop/buy/WidgetServerProductBuy.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Image.h"
#include "platform/widgets/visuals/Label.h"

void PanelContinue::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, btnExit, btnPurchaseG1, btnPurchaseG2, widRemain, widLoading, lblRemain,
                  sprSnakeFail, sprDeco);
}

void PanelContinue::OnAwake() {
    // Everything that depends on the reply stays hidden until `Build` knows the limit.
    for (const auto& button : btnPurchaseG1) button->object().SetActive(false);
    btnPurchaseG2->object().SetActive(false);
    btnExit->object().SetActive(false);
    widRemain->SetActive(false);
    if (sprSnakeFail) WidgetWornSnake::ShowSnake(*sprSnakeFail);
    if (sprDeco) WidgetWornSnake::ShowDeco(*sprDeco);
    // Without a network the error comes at once, and its dialog must lie above this one.
    StartAfterDelay({this, &PanelContinue::Fetch});
}

void PanelContinue::Fetch() {
    GameService::GetGameContinue({this, &PanelContinue::OnList}, {this, &PanelContinue::OnListFailed});
}

void PanelContinue::OnList(const Engine::Json& body) {
    const Engine::Json& list = ReplyFields::Get(body, "list");
    limit = ReplyFields::Int(list, "limit");
    products = DProduct::ParseProducts(ReplyFields::Get(list, "items"));
    StartRoutine(Build());
}

void PanelContinue::OnListFailed(ResponseState state) {
    // The first callback asks the server again; the second goes on without a list, so that the
    // player still gets a way out.
    PanelError::Show(state, {this, &PanelContinue::Fetch}, {this, [this] { StartRoutine(Build()); }});
}

Engine::Routine PanelContinue::Build() {
    // The reply may arrive before the panel has started.
    co_await WaitStartAsync();
    // After a failed fetch `products` is empty, so this case also ends with only the exit button.
    if (GameService::game.seasonEnded || GameService::result.seasonEnded || products.empty()) limit = 0;
    widLoading->SetActive(false);
    btnClose->onClick.Add({this, &PanelContinue::GoBack});
    btnExit->onClick.Add({this, &PanelContinue::GoBack});
    btnExit->object().SetActive(limit <= 0);
    if (limit <= 0) co_return;

    widRemain->SetActive(true);
    lblRemain->SetText(std::to_string(limit));
    // With two buttons in the group, two products fill both. One product, or three, shows the
    // single button with the first product.
    if (products.size() == btnPurchaseG1.size())
        for (size_t i = 0; i < products.size(); ++i) Offer(*btnPurchaseG1[i], products[i]);
    else
        Offer(*btnPurchaseG2, products.front());
}

void PanelContinue::Offer(WidgetServerProductBuy& button, const DProduct& product) {
    button.object().SetActive(true);
    button.Init(product, AnalyticHelper::RewardAdLocations::revive, nullptr, nullptr,
                {this, &PanelContinue::OnPurchaseComplete});
}

void PanelContinue::OnPurchaseComplete(const DProduct& product, bool success) {
    if (!success) return;
    if (product.cost.type == MoneyType::ad) Game::passInterstitial = true;
    // Must be set before `Close`, because `OnBeforeClosing` hands it on as the result.
    canContinue = true;
    ++Game::continueCount;
    // With a limit of 3 this leaves 2, and another death may offer a continue. With a limit of 1
    // it leaves 0, and the next death ends the run.
    Game::continueRemain = limit - 1;
    Close(true);
}

void PanelContinue::GoBack() {
    // A continue that is being paid for must be used, not thrown away as a death.
    if (!GameService::isBusy && !BuyButton::IsAnyWaitingBuy(object())) Close(true);
}

void PanelContinue::OnBeforeClosing() {
    onClose.SetResult(canContinue);
}

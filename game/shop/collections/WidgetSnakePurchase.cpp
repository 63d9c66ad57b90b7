/*
 * Presents one offer and turns a tap on its price into a purchase. SetProduct decides what shows,
 * UpdateStatus follows the balances, and both click handlers end in Purchase when the cost is
 * covered. The server's reply carries the rewards together with the next list, so OnBought puts
 * the new offer in place before any listener hears of the old one.
 */
#include "game/shop/collections/WidgetSnakePurchase.h"

#include "framework/services/achievements/AchieveControl.h"
#include "game/model/GameData.h"
#include "game/screens/common/PanelError.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/shop/shops/PanelShopCoin.h"
#include "game/shop/widgets/WidgetProduct.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Image.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;
using Tavrin::UINavigationController;

// Only the first entry counts, however many the server lists. An empty list gives nullopt, which
// SetProduct takes as nothing to sell.
std::optional<DProduct> WidgetSnakePurchase::ParseProduct(const Json& list) {
    const std::vector<DProduct> offers = DProduct::ParseProducts(ReplyFields::Get(list, "items"));
    return offers.empty() ? std::nullopt : std::optional(offers.front());
}

void WidgetSnakePurchase::RecordPurchase(const std::vector<DReward>& rewards) {
    GameService::ClearCache(GameService::API_EP_GET_PROD_SNAKE);
    // Without rewards SnakeOf would answer 0, so no snake is added. The achievement below counts
    // the purchase all the same.
    if (!rewards.empty()) GameData::instance().AddSnake(SnakeOf(rewards));
    auto& achievements = Tavrin::Achievement::AchieveControl::instance();
    achievements.Incr("gatcha", "GATCHA_COIN", "", false, 1);
    achievements.Flush();
}

void WidgetSnakePurchase::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, widCoin, btnCoin, lblCoinAmount, widRuby, btnRuby, lblRubyAmount, widReward, sprOffer);
}

void WidgetSnakePurchase::OnCreate() {
    btnCoin->onClick.Add({this, &WidgetSnakePurchase::OnClick_Coin});
    btnRuby->onClick.Add({this, &WidgetSnakePurchase::OnClick_Ruby});
}

void WidgetSnakePurchase::SetProduct(std::optional<DProduct> offer) {
    product = std::move(offer);
    object().SetActive(hasProduct());
    // The labels and pictures keep their old content here, since the whole object has just been
    // switched off. Everything below may read the product freely.
    if (!product) return;

    const bool inRubies = product->cost.type == MoneyType::ruby;
    widCoin->SetActive(product->cost.type == MoneyType::coin);
    widRuby->SetActive(inRubies);
    (inRubies ? lblRubyAmount : lblCoinAmount)->SetText(Format("{0}", product->cost.amount));
    UpdateStatus();

    if (sprOffer) sprOffer->sprite = GameData::GetSnakeThumbnail(SnakeOf(product->rewards), true);
    // Rewards of snake and bonus have size 2, and rewards[1] is drawn. With the snake alone the
    // size is 1 and the bonus widget is hidden.
    const bool hasBonus = product->rewards.size() > 1;
    widReward->object().SetActive(hasBonus);
    if (hasBonus) widReward->SetInfo(product->rewards[1].ToChestProduct());
}

void WidgetSnakePurchase::UpdateStatus() {
    // Without an offer both buttons are disabled. With one, both get the same answer, because only
    // the group of the offer's currency is active.
    const bool affordable = product && GameData::instance().CanBuy(product->cost);
    btnCoin->SetEnabled(affordable);
    btnRuby->SetEnabled(affordable);
}

void WidgetSnakePurchase::OnClick_Coin() {
    if (GameData::instance().CanBuy(product->cost)) return Purchase();
    UINavigationController::instance()->PushPanel<PanelShopCoin>("shop_coin")->Init(true);
}

void WidgetSnakePurchase::OnClick_Ruby() {
    if (GameData::instance().CanBuy(product->cost)) return Purchase();
    UINavigationController::instance()
        ->PushPanel<PanelNeedMoney>("notenough_money")
        ->Init(ProductInfo{.type = ProductItemType::ruby});
}

void WidgetSnakePurchase::Purchase() {
    // A tap during a running request is dropped, so a quick double tap does not order the same
    // offer twice.
    if (GameService::isBusy) return;
    GameService::BuySnake(product->pid, SnakeOf(product->rewards), {this, &WidgetSnakePurchase::OnBought},
                          {this, [](ResponseState state) { PanelError::Show(state, nullptr, nullptr); }});
}

void WidgetSnakePurchase::OnBought(const Json& body) {
    // The listeners get a reference to this local list, so one that needs the rewards later has to
    // copy them.
    const std::vector<DReward> rewards = DReward::ParseRewards(ReplyFields::Get(body, "rewards"));
    SetProduct(ReplyFields::Get(body, "list"));
    _onNextProduct.Dispatch(product);
    _onPurchased.Dispatch(rewards);
}

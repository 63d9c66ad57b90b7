/*
 * Shows a product in one of three ways: payable, with its price; being saved up for, with the
 * balance and a bar; or as the snake alone, when CanBuy says no and the price is in neither coins
 * nor rubies. Both groups are switched on each call with a product, so the widget can be shown
 * again with another one.
 */
#include "game/screens/stage/WidgetSnakeOffer.h"

#include "game/model/GameData.h"
#include "game/shop/widgets/WidgetProduct.h"
#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/visuals/Image.h"
#include "platform/widgets/visuals/Label.h"

void WidgetSnakeOffer::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, widGatchaOn, widGatchaOff, widGatchaCost, lblGatchaProgress, barGatchaProgress, sprSnake,
                  sprCurrency);
}

void WidgetSnakeOffer::Show(const std::optional<DProduct>& product) {
    object().SetActive(product.has_value());
    if (!product) return;

    const GameData& data = GameData::instance();
    const Money cost = product->cost;
    const ProductItemType currency = MoneyTypeExtension::ToProductItemType(cost.type);
    const bool canPay = data.CanBuy(cost);
    // Only coins and rubies have a balance to show below, so progress is limited to these two.
    const bool isSavingUp = !canPay && (cost.type == MoneyType::coin || cost.type == MoneyType::ruby);
    // The product must hold at least one reward, and the first is taken as the snake.
    sprSnake->sprite = GameData::GetSnakeThumbnail(product->rewards.front().info, true);
    widGatchaOn->SetActive(canPay);
    widGatchaOff->SetActive(isSavingUp);
    if (canPay) widGatchaCost->SetInfo(currency, cost.amount);
    if (!isSavingUp) return;

    const int balance = cost.type == MoneyType::ruby ? data.GetRuby() : data.GetCoin();
    sprCurrency->sprite = WidgetProduct::IconOf(currency);
    lblGatchaProgress->SetText(Engine::Format("{0}/{1}", balance, cost.amount));
    // With 300 of 1200, the bar stands at 0.25.
    barGatchaProgress->SetValue(float(balance) / float(cost.amount));
}

/*
 * Writes a product's price to its labels in one of three forms: videos left, the store's own
 * wording, or a formatted amount with a currency icon. Each form names its template fields in
 * Describe and fills them in Show, which WithPriceLabels calls after the button's own status
 * update.
 */
#include "game/shop/buy/PriceLabels.h"

#include "framework/core/numbers/NumericExtension.h"
#include "framework/ui/widgets/WidgetExtension.h"
#include "game/model/GameData.h"
#include "game/shop/widgets/WidgetProduct.h"

void LabelGroup::Describe(Engine::Fields& fields, std::string_view mainName, std::string_view othersName) {
    fields.Add(mainName, main);
    fields.Add(othersName, others);
}

void LabelGroup::SetText(const std::string& text) const {
    if (main) main->SetText(text);
    Tavrin::WidgetExtension::SetText(others, text);
}

void AdPrice::Describe(Engine::Fields& fields) {
    labels.Describe(fields, "lblCount", "lblCounts");
}

void AdPrice::Show(const StoreProductInfo& product) const {
    if (product.price.amount <= 0) return;
    // A price of 3 videos with 1 already counted for this product shows "2".
    labels.SetText(std::to_string(product.price.amount - GameData::instance().GetRewardAdViewCount(product.id)));
}

void CashPrice::Describe(Engine::Fields& fields) {
    labels.Describe(fields, "lblPrice", "lblPrices");
    ENGINE_FIELDS(fields, defaultPrice);
}

void CashPrice::Show(const StoreProductInfo& product) const {
    labels.SetText(product.localizedPrice.empty() ? defaultPrice : product.localizedPrice);
}

void MoneyPrice::Describe(Engine::Fields& fields) {
    labels.Describe(fields, "lblPrice", "lblPrices");
    ENGINE_FIELDS(fields, sprPrice);
}

void MoneyPrice::Show(const StoreProductInfo& product) const {
    labels.SetText(Tavrin::NumericExtension::FormatNumber(product.price.amount));
    const std::string icon = WidgetProduct::IconOf(MoneyTypeExtension::ToProductItemType(product.price.type));
    // Both the image and the currency's icon are optional, and without either the sprite is left
    // alone.
    if (sprPrice && !icon.empty()) Tavrin::WidgetExtension::ChangeSprite(sprPrice, icon);
}

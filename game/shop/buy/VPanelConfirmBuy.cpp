/*
 * Fills the confirmation from the offer: the product itself, and its price drawn as a product of
 * the currency's type, each only where the template has the widget.
 */
#include "game/shop/buy/VPanelConfirmBuy.h"

#include "game/shop/widgets/WidgetProduct.h"

void VPanelConfirmBuy::Describe(Engine::Fields& fields) {
    PanelConfirm::Describe(fields);
    ENGINE_FIELDS(fields, widProduct, widPrice);
}

void VPanelConfirmBuy::Init(const ProductInfo& offer) {
    product = offer;
    if (widProduct) widProduct->SetInfo(product);
    if (widPrice) widPrice->SetInfo(MoneyTypeExtension::ToProductItemType(product.price.type), product.price.amount);
}

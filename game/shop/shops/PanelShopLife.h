#pragma once

#include "game/shop/shops/PanelCurrencyShop.h"

/// "shop_life". It stays empty until `Init`.
class PanelShopLife : public PanelCurrencyShop {
public:
    PanelShopLife() : PanelCurrencyShop(ProductItemType::life) {}
};

#pragma once

#include "game/shop/shops/PanelCurrencyShop.h"

/// "shop_ticket". It asks for its list by itself, so `Init` is optional.
class PanelShopTicket : public PanelCurrencyShop {
public:
    PanelShopTicket() : PanelCurrencyShop(ProductItemType::tket) {}

protected:
    void OnAwake() override {
        PanelCurrencyShop::OnAwake();
        FlowStart_FetchData();
    }
};

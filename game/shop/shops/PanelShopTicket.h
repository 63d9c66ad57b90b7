#pragma once

#include "game/shop/shops/PanelCurrencyShop.h"

/// "shop_ticket". It asks for its list by itself, so `Init` is optional.
class PanelShopTicket : public PanelCurrencyShop {
public:
    PanelShopTicket() : PanelCurrencyShop(ProductItemType::tket) {}

    /// The first notice comes as soon as the dialog is on the stack, so that an error can open above it.
    void OnBecameTopPanel() override {
        PanelCurrencyShop::OnBecameTopPanel();
        FlowStart_FetchData();
    }
};

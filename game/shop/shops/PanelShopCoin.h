#pragma once

#include "game/shop/shops/PanelCurrencyShop.h"

class WidgetNoAdsPurchase;

/// "shop_coin": coins for a video, the store's four packs, and no-ads. It stays empty until `Init`.
class PanelShopCoin : public PanelCurrencyShop {
public:
    PanelShopCoin() : PanelCurrencyShop(ProductItemType::coin) {}
    void Describe(Engine::Fields& fields) override;

private:
    void OnAwake() override;
    void RequestList(OnReply onReply, OnFailure onFailure) override;
    void FlowStart_LazyInit() override;
    void OnListRead() override;

    bool PB_CanBuy(const DProduct& offer) override;
    void PB_OnClick(const DProduct& offer) override;
    void PB_OnPurchased(const DProduct& offer, bool success) override;
    void PB_OnComplete(const DProduct& offer, bool success) override;
    void ReportPurchase(const DProduct& offer) override;

    Engine::Ref<WidgetNoAdsPurchase> btnNoAds;
};

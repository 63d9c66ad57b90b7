#pragma once

#include <vector>

#include "game/server/products/DProduct.h"
#include "game/shop/buy/VPanelNotEnough.h"

class WidgetRemainTimer;
class WidgetServerProductBuy;

/// Lists what the server sells of one currency, with a buy button for each product. Buttons that the list has no
/// product for stay hidden. It does not close while a call is under way.
class PanelCurrencyShop : public VPanelNotEnough {
public:
    void Describe(Engine::Fields& fields) override;

    /// Either one asks for the list, unless that has been done.
    void Init(bool closeAfterPurchase);
    /// As a buy button's charge panel, the shop closes after a purchase.
    void Init(const ProductInfo& missing) override;
    void GoBack() override { OnClick_Close(); }

protected:
    explicit PanelCurrencyShop(ProductItemType currency) : currency(currency) {}

    void OnAwake() override;
    void OnClick_Close() override;

    void FlowStart_FetchData();
    virtual void RequestList(OnReply onReply, OnFailure onFailure);
    /// Once the list has come and the dialog has opened.
    virtual void FlowStart_LazyInit();
    /// The last step of building the shop.
    virtual void FlowStart_Complete() {}
    /// Adjusts `products` after every reading of the list.
    virtual void OnListRead() {}

    virtual bool PB_CanBuy(const DProduct& offer);
    virtual void PB_OnClick(const DProduct& /*offer*/) {}
    virtual void PB_OnPurchased(const DProduct& offer, bool success);
    virtual void PB_OnComplete(const DProduct& offer, bool success);
    virtual void ReportPurchase(const DProduct& offer);

    std::vector<DProduct> products;

private:
    Engine::Routine FlowStart();
    void ReadList(const Engine::Json& body);
    void PB_OnResponse(const Engine::Json& body);
    void RefreshCountdown();
    void RefreshButtons();

    const ProductItemType currency;
    std::vector<Engine::Ref<WidgetServerProductBuy>> btnPurchase;
    /// Counts down until the server renews the list.
    Engine::Ref<WidgetRemainTimer> widRemainTimer;
    /// Shown until the shop is built.
    Engine::Ref<Engine::SceneObject> widLoading;

    int remainTime = 0;
    bool closeAfterPurchase = false;
    bool listRequested = false;
};

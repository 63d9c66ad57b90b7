#pragma once

#include "game/model/progress/AnalyticHelper.h"
#include "game/shop/buy/BuyButton.h"

/// A buy button that settles the price on the device and never talks to the game server. Granting the product is up
/// to its owner.
class WidgetProductBuy : public BuyButton {
public:
    using Predicate = Engine::Delegate<bool(const ProductInfo&)>;
    using OnOutcome = Engine::Delegate<void(bool success)>;

    void Init(StoreProductInfo product, const AnalyticHelper::Word& adLocation, Engine::Action onClick = nullptr,
              OnOutcome onPurchased = nullptr, OnOutcome onComplete = nullptr);
    void SetProduct(StoreProductInfo product) { Show(std::move(product)); }
    void SetBuyPredicate(Predicate predicate) { canBuy = std::move(predicate); }
    const StoreProductInfo& product() const { return productInfo(); }

private:
    bool OwnerAgrees() const override { return !canBuy || canBuy(product()); }
    void NotifyClick() override { onClick(); }
    void NotifyPurchased(bool success) override { onPurchased(success); }
    void NotifyComplete(bool success) override { onComplete(success); }

    PanelRef OpenShortfallPanel() override;
    Engine::Async<bool> BuyProduct_Money() override;
    Engine::Async<bool> BuyProduct_Ad() override;
    Engine::Async<bool> BuyProduct_Cash() override;

    Predicate canBuy;
    Engine::Action onClick;
    OnOutcome onPurchased, onComplete;
};

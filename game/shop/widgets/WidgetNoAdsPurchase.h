#pragma once

#include "game/shop/buy/WidgetServerProductBuy.h"

class WidgetNoAdsRemainTimer;

/// Offers to take the ads away, or says that they are gone.
class WidgetNoAdsPurchase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Call it once the store has been set up, for the sake of the price.
    void Init(WidgetServerProductBuy::Predicate canBuy = nullptr);
    void UpdateState();

private:
    void OnComplete(const DProduct& product, bool success);

    Engine::Ref<Engine::SceneObject> widPurchase, widPurchased;
    Engine::Ref<WidgetNoAdsRemainTimer> widRemainTimer;
    Engine::Ref<WidgetServerProductBuy> btnPurchase;
};

/// Offers the product that gives coins for nothing.
class WidgetFreeCoinPurchase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Init(DProduct product);

private:
    Engine::Ref<WidgetServerProductBuy> btnPurchase;
};

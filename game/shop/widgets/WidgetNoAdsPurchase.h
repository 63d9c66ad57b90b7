#pragma once

#include "game/shop/buy/WidgetServerProductBuy.h"

class WidgetNoAdsRemainTimer;

/// Offers to take the ads away, or says that they are gone. It follows the player's data, so every offer changes as
/// soon as no-ads is owned, wherever it was bought, and an owned no-ads is never sold again.
class WidgetNoAdsPurchase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Call it once the store has been set up, for the sake of the price. `canBuy` may refuse more.
    void Init(WidgetServerProductBuy::Predicate canBuy = nullptr);
    void UpdateState();

private:
    void OnCreate() override;
    void OnDestroy() override;
    bool CanBuy(const DProduct& product) const;
    void OnComplete(const DProduct& product, bool success);

    Engine::Ref<Engine::SceneObject> widPurchase, widPurchased;
    Engine::Ref<WidgetNoAdsRemainTimer> widRemainTimer;
    Engine::Ref<WidgetServerProductBuy> btnPurchase;
    WidgetServerProductBuy::Predicate alsoAllows;
};

/// Offers the product that gives coins for nothing.
class WidgetFreeCoinPurchase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Init(DProduct product);

private:
    Engine::Ref<WidgetServerProductBuy> btnPurchase;
};

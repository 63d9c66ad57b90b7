#pragma once

#include "game/screens/common/PanelBase.h"
#include "game/server/products/ProductInfo.h"

/// What a buy button opens when the player cannot pay: a notice, or a shop that sells what is missing.
class VPanelNotEnough : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;
    /// The product's type names the missing currency.
    virtual void Init(const ProductInfo& missing) { product = missing; }

protected:
    void OnStart() override;
    virtual void OnClick_Close() { Close(); }

    Engine::Ref<Engine::Button> btnClose;
    ProductInfo product;
};

/// "notenough_money": says which currency is short, and how to come by it.
class PanelNeedMoney : public VPanelNotEnough {
public:
    void Describe(Engine::Fields& fields) override;
    void Init(const ProductInfo& missing) override;

private:
    Engine::Ref<Engine::SceneObject> widCoin, widRuby;
    /// For a price in anything else, such as a store purchase without a network.
    Engine::Ref<Engine::SceneObject> widOther;
};

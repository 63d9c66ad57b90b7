#pragma once

#include "game/screens/common/PanelConfirm.h"
#include "game/server/products/ProductInfo.h"

class WidgetProduct;

/// "confirm_buy": asks before money is spent. The opener reads the answer with `ResultOf`.
class VPanelConfirmBuy : public PanelConfirm {
public:
    VPanelConfirmBuy() : PanelConfirm(false) {}

    void Describe(Engine::Fields& fields) override;
    virtual void Init(const ProductInfo& product);

protected:
    ProductInfo product;

private:
    Engine::Ref<WidgetProduct> widProduct, widPrice;
};

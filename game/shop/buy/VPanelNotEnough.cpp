/*
 * Wires the close button of the shortage dialogs and, in `PanelNeedMoney`, shows the one hint that
 * fits the missing currency.
 */
#include "game/shop/buy/VPanelNotEnough.h"

#include "platform/widgets/controls/Button.h"

void VPanelNotEnough::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose);
}

void VPanelNotEnough::OnStart() {
    if (btnClose) btnClose->onClick.Add({this, &VPanelNotEnough::OnClick_Close});
}

void PanelNeedMoney::Describe(Engine::Fields& fields) {
    VPanelNotEnough::Describe(fields);
    ENGINE_FIELDS(fields, widCoin, widRuby, widOther);
}

void PanelNeedMoney::Init(const ProductInfo& missing) {
    VPanelNotEnough::Init(missing);
    widCoin->SetActive(missing.type == ProductItemType::coin);
    widRuby->SetActive(missing.type == ProductItemType::ruby);
    // Read back from the two calls above, so it shows for whatever is neither: a lack of rubies
    // gives off, on, off, and a lack of lives off, off, on.
    if (widOther) widOther->SetActive(!widCoin->activeSelf() && !widRuby->activeSelf());
}

#pragma once

#include <vector>

#include "game/screens/common/PanelBase.h"
#include "game/server/products/DProduct.h"
#include "game/server/products/ProductInfo.h"

namespace Engine {
class Label;
}
class WidgetProduct;
class WidgetServerProductBuy;

/// "clear_bonus": hands over a run's reward, and offers more for watching an ad. The server has paid the reward
/// already, so the balances are shown without it until it is claimed.
class PanelClearBonus : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(ChestProduct reward, const std::vector<DProduct>& products);
    void GoBack() override {}

    /// Hears what the bonus paid, on top of the reward, once it has been paid.
    Engine::CallbackList<const ProductInfo&> onBonusPaid;

private:
    void Claim();
    /// This dialog closes with that one.
    void ShowReward(const std::string& panelType, const ProductInfo& product);
    void ShowBalances(ChestProduct withheld);

    Engine::Ref<Engine::Label> lblTitle, lblCoinStat, lblRubyStat;
    Engine::Ref<WidgetProduct> widReward;
    Engine::Ref<Engine::SceneObject> widClearFirst, widClearRepeat;
    Engine::Ref<Engine::Button> btnClaimFirst, btnClaimRepeat;
    Engine::Ref<WidgetServerProductBuy> btnPurchase;
    ChestProduct reward;
};

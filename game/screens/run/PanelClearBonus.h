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

private:
    Engine::Routine Claim();
    Engine::Routine ShowReward(std::string panelType, ProductInfo product);
    void ShowBalances(int coinsWithheld, int rubiesWithheld);

    Engine::Ref<Engine::Label> lblTitle, lblCoinStat, lblRubyStat;
    Engine::Ref<WidgetProduct> widReward;
    Engine::Ref<Engine::SceneObject> widClearFirst, widClearRepeat;
    Engine::Ref<Engine::Button> btnClaimFirst, btnClaimRepeat;
    Engine::Ref<WidgetServerProductBuy> btnPurchase;
    ChestProduct reward;
};

#pragma once

#include <optional>

#include "game/screens/common/PanelBase.h"
#include "game/server/products/ProductInfo.h"

class WidgetProduct;
namespace Engine {
class Label;
}

/// Claims the one-time reward for a whole collection as it is created, and presents it. It needs no setting up.
class PanelClearAllCollection : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;
    void GoBack() override;

private:
    void OnAwake() override;
    void OnBeforeClosing() override;
    Engine::Routine ClaimFlow();
    void OnClick_Claim();
    void ShowBalances();

    Engine::Ref<Engine::Label> lblCoinStat, lblRubyStat;
    Engine::Ref<WidgetProduct> widReward;
    Engine::Ref<Engine::Button> btnClaim;
    /// The product to claim.
    RewardType rewardType = RewardType::SNAKE;
    /// None until the server has granted it.
    std::optional<ChestProduct> reward;
};

/// "clear_all_snake".
class PanelClearAllSnake : public PanelClearAllCollection {};

/// "clear_all_deco".
class PanelClearAllDeco : public PanelClearAllCollection {};

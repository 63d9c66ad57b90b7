#pragma once

#include <optional>

#include "game/screens/common/PanelFetching.h"
#include "game/server/products/ProductInfo.h"
#include "game/shop/collections/BalanceLabels.h"

class WidgetProduct;

/// Claims the one-time reward for a whole collection as it is created, and presents it. It needs no setting up.
class PanelClearAllCollection : public PanelFetching {
public:
    void Describe(Engine::Fields& fields) override;
    void GoBack() override;

private:
    void OnAwake() override;
    void OnBeforeClosing() override;
    void Read(const Engine::Json& body) override;
    void Build() override;
    void OnClick_Claim();

    BalanceLabels balances;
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

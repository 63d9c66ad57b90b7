#pragma once

#include <vector>

#include "game/shop/rewards/PanelReward.h"

/// "reward_attend": the day's rewards, which the server has granted. Only coins count up.
class PanelRewardAttend : public PanelReward {
public:
    void Describe(Engine::Fields& fields) override;

    using PanelReward::Init;
    void Init(ChestProduct reward) override { Init({reward}, 1); }
    /// Rewards beyond the template's last widget are not shown.
    void Init(std::vector<ChestProduct> rewards, int multiply);

private:
    /// The layouts for one reward and for several.
    Engine::Ref<Engine::SceneObject> widRewardRoot, widRewardsRoot;
    std::vector<Engine::Ref<WidgetProduct>> widRewards;
};

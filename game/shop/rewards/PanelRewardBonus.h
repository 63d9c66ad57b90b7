#pragma once

#include "game/shop/rewards/VPanelCompleteBuy.h"

class ParticleBurstControl;
namespace Engine {
class ClipPlayer;
class Label;
} // namespace Engine

/// "reward_bonus": coins that the dialog itself grants as it is set up. Claiming them only plays the show.
class PanelRewardBonus : public VPanelCompleteBuy {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(const ProductInfo& gained) override;
    void Init(int amount);

private:
    void OnStart() override;
    void OnClick_Claim();
    void ShowCoinAnims(int amount, Engine::Action next);

    Engine::Ref<Engine::Label> txtCoin, lblAmount;
    Engine::Ref<Engine::ClipPlayer> animCoinShake;
    Engine::Ref<ParticleBurstControl> coinBurst;
    Engine::Ref<Engine::Button> btnClaim;
    int coinBefore = 0;
    int coinEarned = 0;
};

#pragma once

#include "game/shop/rewards/VPanelCompleteBuy.h"

class WidgetProduct;
namespace Tavrin {
class AnimationEndListener;
}

/// Shows one reward, and holds its buttons back until coins or rubies have counted up.
class PanelReward : public VPanelCompleteBuy {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(const ProductInfo& gained) override;
    virtual void Init(ChestProduct reward);

protected:
    void OnAwake() override;
    void OnStart() override;
    /// Once the dialog has opened: the burst, if one is pending, and then the buttons.
    virtual void Present();
    /// A reward that does not count up has no use for the counter.
    void ShowCounter(bool shown);
    void ShowButtons(bool shown);

    Engine::Ref<WidgetProduct> widReward;

private:
    Engine::Ref<Engine::SceneObject> widButtons;
};

/// "complete_buy_item": what a shop has just sold.
class PanelCompleteBuyItem : public PanelReward {};

/// "reward_coin".
class PanelRewardCoin : public PanelReward {};

/// "reward_ruby".
class PanelRewardRuby : public PanelReward {};

/// "reward_chest": the reward comes out of a chest.
class VPanelRewardChest : public PanelReward {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(const ProductInfo& gained) override;
    void Init(ChestProduct reward) override;
    void GoBack() override;

private:
    void Present() override;

    Engine::Ref<Tavrin::AnimationEndListener> animChest;
    /// The chest has opened.
    bool isReady = false;
};

/*
 * Shows a list of rewards in either a single or a multiple layout and lets their coins count up as
 * one sum. It credits nothing itself; the inherited OnStart later plays the burst that is prepared
 * here.
 */
#include "game/shop/rewards/PanelRewardAttend.h"

#include "game/shop/widgets/WidgetProduct.h"

void PanelRewardAttend::Describe(Engine::Fields& fields) {
    PanelReward::Describe(fields);
    ENGINE_FIELDS(fields, widRewardRoot, widRewardsRoot, widRewards);
}

void PanelRewardAttend::Init(std::vector<ChestProduct> rewards, int multiply) {
    ChestProduct coins{ProductItemType::coin, 0};
    for (ChestProduct& reward : rewards) {
        // The list is a copy, so the caller's amounts stay unscaled. With multiply 2, coin rewards
        // of 100 and 50 become 200 and 100, and the burst counts 300.
        reward.amount *= multiply;
        if (reward.type == coins.type) coins.amount += reward.amount;
    }

    // An empty list takes the layout for several, with every widget in it hidden.
    const bool isSingle = rewards.size() == 1;
    widRewardRoot->SetActive(isSingle);
    widRewardsRoot->SetActive(!isSingle);
    if (isSingle) widReward->SetInfo(rewards.front());
    for (size_t i = 0; i < widRewards.size(); ++i) {
        widRewards[i]->object().SetActive(i < rewards.size());
        if (i < rewards.size()) widRewards[i]->SetInfo(rewards[i]);
    }

    // ResetCoinButst only ever raises the flag, and does so only if there is a burst widget.
    // Without coins or widget it stays false and the buttons show at once.
    coinBurstEnabled = false;
    if (coins.amount > 0) ResetCoinButst(BalanceBefore(coins), coins.amount);
    ShowCounter(coinBurstEnabled);
    ShowButtons(!coinBurstEnabled);
}

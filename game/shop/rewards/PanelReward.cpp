/*
 * Sets up a dialog for one reward and keeps its buttons hidden until the reward has been shown.
 * Init records the reward, credits it and prepares the counter, and OnStart then calls Present,
 * which reads the coinBurstEnabled flag that Init left behind. The chest variant overrides Present
 * to put its opening animation in front of the same sequence.
 */
#include "game/shop/rewards/PanelReward.h"

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/shop/widgets/WidgetCoinBurst.h"
#include "game/shop/widgets/WidgetProduct.h"
#include "platform/base/text/Format.h"

void PanelReward::Describe(Engine::Fields& fields) {
    VPanelCompleteBuy::Describe(fields);
    ENGINE_FIELDS(fields, widReward, widButtons);
}

void PanelReward::OnAwake() {
    ShowButtons(false);
}

void PanelReward::Init(const ProductInfo& gained) {
    VPanelCompleteBuy::Init(gained);
    // The base has set `product` by now, so the overload called here does not prepare the burst a
    // second time.
    Init(ChestProduct{gained.type, gained.amount});
}

void PanelReward::Init(ChestProduct reward) {
    if (!product) VPanelCompleteBuy::Init({reward.type, 0, reward.amount, {}});
    // Comes after the base Init, which reads the starting balance: for a local credit
    // BalanceBefore returns the current balance as it is.
    CreditLocally(reward);
    widReward->SetInfo(reward);
    ShowCounter(coinBurstEnabled);
}

void PanelReward::OnStart() {
    VPanelCompleteBuy::OnStart();
    Present();
}

void PanelReward::Present() {
    if (!coinBurstEnabled) return ShowButtons(true);
    // The burst lowers coinBurstEnabled before this callback, so a close button that appears here
    // already works.
    PlayCoinButst({this, [this] { ShowButtons(true); }});
}

void PanelReward::ShowCounter(bool shown) {
    if (widCoinBurst) widCoinBurst->object().SetActive(shown);
}

void PanelReward::ShowButtons(bool shown) {
    widButtons->SetActive(shown);
}

void VPanelRewardChest::Describe(Engine::Fields& fields) {
    PanelReward::Describe(fields);
    ENGINE_FIELDS(fields, animChest);
}

void VPanelRewardChest::Init(const ProductInfo& gained) {
    Engine::Log::Info(Engine::Format("XXXX VPanelRewardChest:: Init-ProductInfo:: {0}", gained.type));
    PanelReward::Init(gained);
}

void VPanelRewardChest::Init(ChestProduct reward) {
    Engine::Log::Info(Engine::Format("XXXX VPanelRewardChest:: Init-ChestProduct:: {0}", reward.type));
    PanelReward::Init(reward);
}

void VPanelRewardChest::Present() {
    animChest->Play(Engine::Action(this, [this] {
        isReady = true;
        PanelReward::Present();
    }));
}

void VPanelRewardChest::GoBack() {
    // Going back is ignored until the chest has opened, and after that OnClick_Close still refuses
    // while a burst is pending.
    if (isReady) OnClick_Close();
}

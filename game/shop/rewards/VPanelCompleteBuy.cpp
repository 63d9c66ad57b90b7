/*
 * Holds what the gain dialogs share: the recorded product, the balance to count up from, and a
 * burst that blocks closing. Init raises coinBurstEnabled for coins and rubies if the template has
 * a burst widget, and only the end of PlayCoinButst lowers it here. Rewards credited locally go
 * through GameData's reward queue, which is applied when a burst starts and again before the
 * dialog closes.
 */
#include "game/shop/rewards/VPanelCompleteBuy.h"

#include "game/model/GameData.h"
#include "game/shop/widgets/WidgetCoinBurst.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/Button.h"

void VPanelCompleteBuy::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, widCoinBurst, usingGameService);
}

void VPanelCompleteBuy::Init(const ProductInfo& gained) {
    product = gained;
    if (IsMoney(gained.type))
        ResetCoinButst(BalanceBefore({gained.type, gained.amount}), gained.amount);
    else if (usingGameService)
        SetCoinTotal(GameData::instance().GetCoin());
}

// Any type but ruby reads the coin balance. With 500 coins and a reward of 100, the result is 400
// if the server has credited it already, and 500 if it is still to be credited locally.
int VPanelCompleteBuy::BalanceBefore(ChestProduct reward) const {
    const GameData& player = GameData::instance();
    const int balance = reward.type == ProductItemType::ruby ? player.GetRuby() : player.GetCoin();
    return usingGameService ? balance - reward.amount : balance;
}

void VPanelCompleteBuy::CreditLocally(ChestProduct reward) const {
    if (!usingGameService) GameData::instance().IncrItem(reward.type, reward.amount, true);
}

void VPanelCompleteBuy::OnStart() {
    if (btnClose) btnClose->onClick.Add({this, &VPanelCompleteBuy::OnClick_Close});
}

void VPanelCompleteBuy::OnClick_Close() {
    if (!coinBurstEnabled) Close();
}

void VPanelCompleteBuy::OnBeforeClosing() {
    GameData::instance().ApplyRewardQueue();
}

void VPanelCompleteBuy::SetCoinTotal(int amount) {
    if (widCoinBurst) widCoinBurst->SetCoinTotal(amount);
}

void VPanelCompleteBuy::ResetCoinButst(int before, int amount) {
    // Leaving the flag down matters: with no widget to play the burst, nothing would lower it and
    // OnClick_Close would refuse for good.
    if (!widCoinBurst) return;
    coinBurstEnabled = true;
    widCoinBurst->Init(before, amount);
}

void VPanelCompleteBuy::PlayCoinButst(Engine::Action onFinished) {
    if (!widCoinBurst) return onFinished();
    // A call during a running burst is dropped together with its callback, so the blocker is
    // switched on and off once per burst.
    if (widCoinBurst->isPlaying) return;

    navigation().ToggleBlockerPanel(true);
    GameData::instance().ApplyRewardQueue();
    widCoinBurst->ResetRenderQueueModifierTarget(GetBackdrop());
    widCoinBurst->Play({this, [this, onFinished] {
                            navigation().ToggleBlockerPanel(false);
                            // Has to come before onFinished, which may show buttons or close the
                            // dialog and relies on the burst being over.
                            coinBurstEnabled = false;
                            onFinished();
                        }});
}

void PanelCompleteBuy::OnStart() {
    VPanelCompleteBuy::OnStart();
    if (coinBurstEnabled) PlayCoinButst(nullptr);
}

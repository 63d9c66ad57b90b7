/*
 * Grants bonus coins during set-up and plays their arrival when the player presses the claim
 * button. Init keeps the old balance and the amount, and the claim animates from one to the other
 * before it closes the dialog. It drives its own label and particle burst instead of the base's
 * PlayCoinButst.
 */
#include "game/shop/rewards/PanelRewardBonus.h"

#include "framework/core/numbers/NumericExtension.h"
#include "framework/ui/animation/AnimationExtension.h"
#include "framework/ui/animation/TweenUtil.h"
#include "framework/ui/visual/particles/ParticleBurstControl.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Label.h"

void PanelRewardBonus::Describe(Engine::Fields& fields) {
    VPanelCompleteBuy::Describe(fields);
    ENGINE_FIELDS(fields, txtCoin, animCoinShake, coinBurst, lblAmount, btnClaim);
}

void PanelRewardBonus::Init(const ProductInfo& gained) {
    VPanelCompleteBuy::Init(gained);
    Init(gained.amount);
}

void PanelRewardBonus::Init(int amount) {
    // Must be read before IncrCoin, because the count-up starts from the balance without the
    // bonus.
    coinBefore = GameData::instance().GetCoin();
    coinEarned = amount;
    GameData::instance().IncrCoin(amount, false);
    txtCoin->SetText(Tavrin::NumericExtension::FormatNumber(coinBefore));
    lblAmount->SetText(Engine::Format("x{0}", amount));
}

void PanelRewardBonus::OnStart() {
    VPanelCompleteBuy::OnStart();
    btnClaim->onClick.Add({this, &PanelRewardBonus::OnClick_Claim});
}

void PanelRewardBonus::OnClick_Claim() {
    // A second press would start another burst and schedule another close.
    btnClaim->SetEnabled(false);
    // Calls Close directly, so the coinBurstEnabled check in OnClick_Close does not apply.
    ShowCoinAnims(coinEarned, {this, [this] { Close(); }});
}

void PanelRewardBonus::ShowCoinAnims(int amount, Engine::Action next) {
    // Each call computes the total afresh from coinBefore, so a skipped step causes no drift. From
    // 1000 with 50 earned, progress 0.5 shows 1025.
    const auto countUp = [this, amount](float progress) {
        Tavrin::AnimationExtension::NormalPlay(*animCoinShake);
        txtCoin->SetText(
            Tavrin::NumericExtension::FormatNumber(coinBefore + Engine::RoundToInt(float(amount) * progress)));
    };
    coinBurst->SetVacuumTarget(animCoinShake->object());
    coinBurst->Init(amount, true, nullptr, {this, countUp});
    // The close follows this fixed duration and not the end of the burst, so coinBurstDuration has
    // to be long enough for the coins to arrive.
    Tavrin::TweenUtil::DelayCall(GameSettings::instance().coinBurstDuration, std::move(next));
}

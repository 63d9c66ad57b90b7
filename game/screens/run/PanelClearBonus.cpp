/*
 * Shows what a run earned, with the balances drawn as if it were not paid yet, and closes with
 * true once it is claimed. `Init` picks one of two layouts by whether a bonus product came along,
 * and wires that layout's claim button. A claim of coins or rubies and a completed purchase both
 * go through `ShowReward`, whose dialog redraws the balances with nothing withheld and closes this
 * one as it closes.
 */
#include "game/screens/run/PanelClearBonus.h"

#include "framework/core/numbers/NumericExtension.h"
#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "game/shop/buy/WidgetServerProductBuy.h"
#include "game/shop/rewards/VPanelCompleteBuy.h"
#include "game/shop/widgets/WidgetProduct.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;

void PanelClearBonus::Describe(Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, lblTitle, lblCoinStat, lblRubyStat, widReward, widClearFirst, widClearRepeat, btnClaimFirst,
                  btnClaimRepeat, btnPurchase);
}

void PanelClearBonus::Init(ChestProduct earned, const std::vector<DProduct>& products) {
    reward = earned;
    lblTitle->SetText(Game::mode == GameMode::Stage ? "@UI_0073" : "@UI_0088");
    widReward->SetInfo(reward);
    ShowBalances(reward);

    widClearFirst->SetActive(products.empty());
    widClearRepeat->SetActive(!products.empty());
    (products.empty() ? btnClaimFirst : btnClaimRepeat)->onClick.Add({this, &PanelClearBonus::Claim});
    // Past this point there is at least one product, which `front()` below relies on.
    if (products.empty()) return;

    const auto onPurchased = [](const DProduct&, bool success) {
        if (success) GameData::instance().ResetInterstitial(0);
    };
    // Listeners hear of the bonus before its dialog opens, so they have counted it by the time
    // this panel closes.
    const auto onComplete = [this](const DProduct& bonus, bool success) {
        if (!success) return;
        onBonusPaid.Invoke(bonus.ToProductInfo());
        ShowReward("reward_coin", bonus.ToProductInfo());
    };
    btnPurchase->Init(products.front(), AnalyticHelper::RewardAdLocations::challenge_bonus, nullptr, onPurchased,
                      {this, onComplete});
}

void PanelClearBonus::Claim() {
    // Closing now would abandon a bonus that is being paid for.
    if (btnPurchase->isWaitingBuy()) return;
    // Only coins and rubies have a reward dialog here; for other types the panel closes at once.
    if (reward.type != ProductItemType::coin && reward.type != ProductItemType::ruby) return Close(true);
    ShowReward(reward.type == ProductItemType::ruby ? "reward_ruby" : "reward_coin",
               {.type = reward.type, .amount = reward.amount, .price = {}});
}

void PanelClearBonus::ShowReward(const std::string& panelType, const ProductInfo& product) {
    const auto dialog = PushPanel<VPanelCompleteBuy>(panelType);
    dialog->Init(product);
    dialog->onClose.AddOnce({this, [this] {
                                 ShowBalances({});
                                 Close(true);
                             }});
}

// For example, with 500 coins and a withheld reward of 30 coins, the coin label reads 470 and the
// ruby label shows its whole balance.
void PanelClearBonus::ShowBalances(ChestProduct withheld) {
    const auto less = [&](int balance, ProductItemType type) {
        return Tavrin::NumericExtension::FormatNumber(balance - (withheld.type == type ? withheld.amount : 0));
    };
    lblCoinStat->SetText(less(GameData::instance().GetCoin(), ProductItemType::coin));
    lblRubyStat->SetText(less(GameData::instance().GetRuby(), ProductItemType::ruby));
}

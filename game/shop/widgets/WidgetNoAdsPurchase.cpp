#include "game/shop/widgets/WidgetNoAdsPurchase.h"

#include "framework/services/ads/AdControl.h"
#include "game/model/GameData.h"
#include "game/shop/buy/PurchaseLog.h"
#include "game/shop/widgets/WidgetNoAdsRemainTimer.h"
#include "platform/assets/Fields.h"

namespace {

void InitMenuOffer(WidgetServerProductBuy& button, DProduct product, WidgetServerProductBuy::OnOutcome onComplete) {
    const auto onClick = [](const DProduct& offer) {
        PurchaseLog::Click(offer);
        AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::TITLE_ACTION,
                                           AnalyticHelper::TitleActions::noads);
    };
    button.Init(std::move(product), AnalyticHelper::RewardAdLocations::ingame, onClick, PurchaseLog::Purchased,
                std::move(onComplete));
}

} // namespace

void WidgetNoAdsPurchase::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, widPurchase, widPurchased, widRemainTimer, btnPurchase);
}

void WidgetNoAdsPurchase::Init(WidgetServerProductBuy::Predicate canBuy) {
    DProduct product(int(RewardType::NOADS), 1, 0, {MoneyType::cash, 1}, {DReward(RewardType::NOADS, 1)});
    product.SetStoreProductInfo("no_ads");
    if (canBuy) btnPurchase->SetBuyPredicate(std::move(canBuy));
    InitMenuOffer(*btnPurchase, std::move(product), {this, &WidgetNoAdsPurchase::OnComplete});
    UpdateState();
}

void WidgetNoAdsPurchase::UpdateState() {
    const bool owned = GameData::instance().IsPurchasedNoAds();
    widPurchase->SetActive(!owned);
    widPurchased->SetActive(owned);
    if (owned && widRemainTimer) widRemainTimer->Touch();
}

void WidgetNoAdsPurchase::OnComplete(const DProduct& product, bool success) {
    PurchaseLog::Complete(product, success);
    if (!success) return;
    GameData::instance().SetPurchasedNoAds();
    Tavrin::AdControl::instance().HideBanner(true);
    UpdateState();
}

void WidgetFreeCoinPurchase::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, btnPurchase);
}

void WidgetFreeCoinPurchase::Init(DProduct product) {
    InitMenuOffer(*btnPurchase, std::move(product), PurchaseLog::Complete);
}

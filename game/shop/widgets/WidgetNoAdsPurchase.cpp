/*
 * Wires two shop offers, one that removes the ads and one that gives coins, to the same button
 * setup, which logs clicks and purchases. For no-ads, `Init` hands the button a predicate and a
 * completion callback, while a subscription held from `OnCreate` to `OnDestroy` redraws the widget
 * when the player's data changes. Ownership is read from `GameData` each time it is needed, so no
 * copy of it is kept here.
 */
#include "game/shop/widgets/WidgetNoAdsPurchase.h"

#include "framework/services/ads/AdControl.h"
#include "game/model/GameData.h"
#include "game/shop/buy/PurchaseLog.h"
#include "game/shop/widgets/WidgetNoAdsRemainTimer.h"
#include "platform/assets/Fields.h"

namespace {

/// The player's data under this key says whether no-ads is owned.
constexpr const char* NO_ADS_KEY = "NO_ADS";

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

void WidgetNoAdsPurchase::OnCreate() {
    // Without a provider nothing is subscribed, and the widget is refreshed only by `Init`,
    // `OnComplete` and outside calls to `UpdateState`.
    if (Tavrin::IDataProvider* owned = GameData::instance().GetData(NO_ADS_KEY))
        owned->onValueChanged().Add(
            {this, [this](const Tavrin::DataValue&, const Tavrin::DataValue&) { UpdateState(); }});
}

void WidgetNoAdsPurchase::OnDestroy() {
    // The callback captures `this`, so it has to leave the list before the widget is gone.
    if (Tavrin::IDataProvider* owned = GameData::instance().GetData(NO_ADS_KEY))
        owned->onValueChanged().RemoveOwner(this);
}

void WidgetNoAdsPurchase::Init(WidgetServerProductBuy::Predicate canBuy) {
    DProduct product(int(RewardType::NOADS), 1, 0, {MoneyType::cash, 1}, {DReward(RewardType::NOADS, 1)});
    product.SetStoreProductInfo("no_ads");
    alsoAllows = std::move(canBuy);
    btnPurchase->SetBuyPredicate({this, &WidgetNoAdsPurchase::CanBuy});
    InitMenuOffer(*btnPurchase, std::move(product), {this, &WidgetNoAdsPurchase::OnComplete});
    UpdateState();
}

bool WidgetNoAdsPurchase::CanBuy(const DProduct& product) const {
    // Ownership comes first, so an owned no-ads is refused without asking the extra predicate. An
    // empty predicate adds no condition.
    return !GameData::instance().IsPurchasedNoAds() && (!alsoAllows || alsoAllows(product));
}

void WidgetNoAdsPurchase::UpdateState() {
    const bool owned = GameData::instance().IsPurchasedNoAds();
    widPurchase->SetActive(!owned);
    widPurchased->SetActive(owned);
    if (owned && widRemainTimer) widRemainTimer->Touch();
}

void WidgetNoAdsPurchase::OnComplete(const DProduct& product, bool success) {
    PurchaseLog::Complete(product, success);
    // A failed purchase is logged as well, but changes neither the ownership nor the banner.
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

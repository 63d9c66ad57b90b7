/*
 * Settles each kind of price on the device: money is taken from `GameData`, videos are counted
 * there, and cash goes through the store with the purchase confirmed at once.
 */
#include "game/shop/buy/WidgetProductBuy.h"

#include "framework/ui/navigation/UIPanelController.h"
#include "game/model/GameData.h"

using Engine::Async;

void WidgetProductBuy::Init(StoreProductInfo product, const AnalyticHelper::Word& adLocation, Engine::Action clicked,
                            OnOutcome purchased, OnOutcome completed) {
    onClick = std::move(clicked);
    onPurchased = std::move(purchased);
    onComplete = std::move(completed);
    Bind(std::move(product), adLocation);
}

BuyButton::PanelRef WidgetProductBuy::OpenShortfallPanel() {
    return Open(notEnoughPanelType);
}

Async<bool> WidgetProductBuy::BuyProduct_Money() {
    co_return GameData::instance().DecrMoney(product().price);
}

Async<bool> WidgetProductBuy::BuyProduct_Ad() {
    if (!co_await WatchVideo()) co_return false;
    const int videos = product().price.amount;
    // Each video watched adds one view, and the product is bought when the count reaches the
    // price: at a price of 3, a count of 2 still answers false and 3 answers true. A price of 0
    // takes one video and leaves the count alone.
    co_return videos <= 0 || GameData::instance().IncrRewardAdViewCount(product().id) >= videos;
}

Async<bool> WidgetProductBuy::BuyProduct_Cash() {
    return PayInStore(Tavrin::IAPControl::Confirmation::AtOnce);
}

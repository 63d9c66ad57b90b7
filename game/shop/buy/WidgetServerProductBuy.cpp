/*
 * Buys a product from the game server in the way that its price asks for. Money goes straight to
 * the purchase request, an ad is prepared, watched and verified before that same request, and cash
 * is paid in the store and then reported. Each path is a coroutine that answers whether the
 * purchase went through, and passes the server's body to `onResponse` before it returns. Requests,
 * limits and callbacks use `held`, while the base shows a `ProductInfo` made from it, so the two
 * must be replaced together.
 */
#include "game/shop/buy/WidgetServerProductBuy.h"

#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "game/model/GameData.h"
#include "game/shop/buy/StorePurchases.h"
#include "game/shop/buy/VPanelNotEnough.h"
#include "game/shop/widgets/WidgetProduct.h"
#include "platform/widgets/visuals/Label.h"

using Engine::Async;
using Tavrin::EncryptedPlayerPrefs::GetString;
using Tavrin::EncryptedPlayerPrefs::SetString;

namespace {

constexpr const char* AD_PAYLOAD_KEY = "__PAYLOAD_ADS";

} // namespace

void WidgetServerProductBuy::Describe(Engine::Fields& fields) {
    BuyButton::Describe(fields);
    ENGINE_FIELDS(fields, widProduct, widLimit, lblLimit, disableOnLimited, chargePanelType);
}

void WidgetServerProductBuy::Init(DProduct product, const AnalyticHelper::Word& adLocation, OnClick clicked,
                                  OnOutcome purchased, OnOutcome completed, OnResponse answered) {
    held = std::move(product);
    onClick = std::move(clicked);
    onPurchased = std::move(purchased);
    onComplete = std::move(completed);
    onResponse = std::move(answered);
    Bind(held.ToProductInfo(), adLocation);
}

void WidgetServerProductBuy::SetProduct(DProduct product) {
    held = std::move(product);
    Show(held.ToProductInfo());
}

bool WidgetServerProductBuy::CanBuy() const {
    // With the limit on, an amount of 0 refuses before the base is asked; with it off, the amount
    // plays no part.
    return !(disableOnLimited && held.amount <= 0) && BuyButton::CanBuy();
}

std::optional<bool> WidgetServerProductBuy::WantedEnabledState() const {
    // The base's rule is left out here, so a shortage of money does not disable the button. An
    // amount of 3 leaves the decision to the predicate, and 0 disables whatever it says.
    if (disableOnLimited) return held.amount > 0 && PredicateAllows();
    return BuyButton::WantedEnabledState();
}

void WidgetServerProductBuy::UpdateStatus() {
    BuyButton::UpdateStatus();
    if (widProduct) widProduct->SetInfo(productInfo());
    if (widLimit) lblLimit->SetText(std::to_string(held.amount));
}

// The owner gets copies: it may replace the product while it still reads the old one.

void WidgetServerProductBuy::NotifyClick() {
    onClick(DProduct(held));
}

void WidgetServerProductBuy::NotifyPurchased(bool success) {
    onPurchased(DProduct(held), success);
}

void WidgetServerProductBuy::NotifyComplete(bool success) {
    onComplete(DProduct(held), success);
}

bool WidgetServerProductBuy::isHeldUp() const {
    // The flag belongs to `GameService`, not to this button, so a request begun elsewhere holds it
    // up too.
    return GameService::isBusy;
}

BuyButton::PanelRef WidgetServerProductBuy::OpenShortfallPanel() {
    const MoneyType currency = held.cost.type;
    // Only coins and lives can lead to the charge shop, and only if the template names one. A
    // shortage of rubies opens the plain notice even then.
    const bool isSold = (currency == MoneyType::coin || currency == MoneyType::life) && IsConfigured(chargePanelType);
    const auto panel = Open(isSold ? chargePanelType : notEnoughPanelType).As<VPanelNotEnough>();
    ProductInfo missing;
    missing.type = MoneyTypeExtension::ToProductItemType(currency);
    if (panel) panel->Init(missing);
    return panel;
}

Async<bool> WidgetServerProductBuy::ProcBuyProduct() {
    const ServerReply reply;
    GameService::Purchase(held.pid, reply.onSuccess(), reply.onError());
    const bool bought = co_await reply.SucceededOrShown();
    if (bought) onResponse(reply.body());
    co_return bought;
}

Async<bool> WidgetServerProductBuy::BuyProduct_Ad() {
    const ServerReply prepared;
    // The payload is stored before the reply completes, because the code after the wait reads it
    // back from the preferences for the verification.
    const auto keepPayload = [done = prepared.onSuccess()](const std::string& payload) {
        SetString(AD_PAYLOAD_KEY, payload);
        done({});
    };
    GameService::PrepareAds(held.pid, keepPayload, prepared.onError());
    if (!co_await prepared.SucceededOrShown()) co_return false;
    // Each step guards the next: no video without a prepared payload, no verification without a
    // watched video, and no purchase request without a verified one.
    if (!co_await WatchVideo()) co_return false;

    const ServerReply verified;
    const auto accept = [done = verified.onSuccess()] { done({}); };
    GameService::VerifyAds(held.pid, GetString(AD_PAYLOAD_KEY, ""), accept, verified.onError());
    if (!co_await verified.SucceededOrShown()) co_return false;

    // Counted only after the server has verified the video. A product whose price is 0 videos
    // keeps no count.
    if (held.cost.amount > 0) GameData::instance().IncrRewardAdViewCount(held.pid);
    co_return co_await ProcBuyProduct();
}

Async<bool> WidgetServerProductBuy::BuyProduct_Cash() {
    // `ByCaller` leaves the purchase unconfirmed, so that `Report` finds it among the kept ones
    // and confirms it when the server acknowledges it.
    if (!co_await PayInStore(Tavrin::IAPControl::Confirmation::ByCaller)) co_return false;

    // The player has paid, so an error earns a second try; after that, the purchase waits for a later visit.
    ServerReply reply = co_await StorePurchases::Report(held.storeProductId);
    if (!co_await reply.SucceededOrShown(PanelError::Carried::StorePurchase))
        reply = co_await StorePurchases::Report(held.storeProductId);
    // `Report` has awaited its reply already, so this only reads how the last attempt ended. A
    // success without a body, which is what `Report` gives when it finds nothing kept, counts as
    // credited but leaves nothing to pass to `onResponse`.
    const bool credited = co_await reply.Succeeded();
    // A full disk's message has said so already.
    if (!credited && !PanelError::IsDiskFull())
        Tavrin::UINavigationController::instance()->ShowToastMessage("@store.kept", "Kit/ToastMessage");
    else if (!reply.body().is_null())
        onResponse(reply.body());
    co_return credited;
}

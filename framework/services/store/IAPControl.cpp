/*
 * Opens the store, sells its products and restores earlier purchases, with one pending callback
 * for each kind of request. Init hands over the product definitions, and the store answers through
 * the listener methods, where success records the prices and opens canUse, on which buying and
 * restoring depend. Purchase notes what is being bought; OnPurchaseProcessed compares an arriving
 * purchase with that note to choose between the buyer's callback and the one for restored
 * purchases. Timers answer for a store that stays silent while opening or restoring, but a
 * purchase has no timer.
 */
#include "framework/services/store/IAPControl.h"

#include <algorithm>

#include "framework/runtime/tasks/TaskUtil.h"
#include "framework/services/http/RequestUtil.h"
#include "framework/services/store/StoreSettings.h"
#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "platform/assets/Fields.h"

namespace Tavrin {
namespace {

using Engine::Store;
using Engine::StoreProduct;

constexpr float STORE_TIMEOUT = 13;

} // namespace

void IAPControl::Describe(Engine::Fields& fields) {
    fields.AddAction("Init", {this, [this] { Init(); }});
    fields.AddAction("RestorePurchases", {this, [this] { RestorePurchases(); }});
}

void IAPControl::Init(Callback onInitialized, RestoredCallback onRestored) {
    if (onInitialized) onStoreInitialized = std::move(onInitialized);
    if (onRestored) onPurchaseRestored = std::move(onRestored);
    if (canUse()) return OnStoreInitialized(true);
    // A call made while the store is still opening only replaces the callbacks above. After a
    // time-out the flag is clear again, so Init can start another attempt.
    if (isCalledInitialize) return;

    isCalledInitialize = true;
    checkTimeout.Stop();
    // The time-out leaves isInitialized and isReady alone, so a late OnInitialized can still open
    // the store.
    checkTimeout = TaskUtil::DelayCall(STORE_TIMEOUT, {this, [this] { OnStoreInitialized(false); }}, true);
    std::vector<Engine::ProductDefinition> definitions;
    StoreSettings::instance().AddProducts(definitions);
    Store::current().Initialize(std::move(definitions), this);
}

void IAPControl::OnInitialized() {
    products.clear();
    for (const StoreProduct& product : Store::current().products()) {
        if (DeviceUtil::GetCurrencyCode().empty()) DeviceUtil::SetCurrencyCode(product.currencyCode);
        products[product.id] = {product.id, product.localizedPrice};
        EncryptedPlayerPrefs::SetString(CACHED_PRICE_PREFIX + product.id, product.localizedPrice);
    }
    purchaseState = PurchaseState::None;
    FinishInitialization(true);
}

void IAPControl::OnInitializeFailed(Engine::StoreInitFailure) {
    FinishInitialization(false);
}

void IAPControl::FinishInitialization(bool ready) {
    isInitialized = true;
    isReady = ready;
    std::exchange(checkTimeout, {}).Stop();
    OnStoreInitialized(ready);
}

void IAPControl::OnStoreInitialized(bool success) {
    isCalledInitialize = false;
    // The flag is cleared and the member emptied before the callback runs, so the callback may
    // call Init again and its new callback is not wiped out.
    std::exchange(onStoreInitialized, nullptr)(success);
}

const StoreProduct* IAPControl::GetProduct(const std::string& id) const {
    const auto& offered = Store::current().products();
    const auto found = std::ranges::find(offered, id, &StoreProduct::id);
    return canUse() && found != offered.end() ? &*found : nullptr;
}

std::string IAPControl::GetLocalizedPrice(const std::string& id) const {
    if (const auto found = products.find(id); found != products.end() && !found->second.price.empty())
        return found->second.price;
    return EncryptedPlayerPrefs::GetString(CACHED_PRICE_PREFIX + id, "");
}

void IAPControl::Purchase(const std::string& id, Callback callback, Confirmation confirmation) {
    onPurchased = std::move(callback);
    const StoreProduct* product = GetProduct(id);
    if (!product || !product->available) return OnPurchased(false);

    // These must be set before the store is called, because OnPurchaseProcessed reads them. A
    // purchase that does not match them is treated as one that nobody is waiting for.
    purchaseState = PurchaseState::Purchasing;
    purchasingId = id;
    purchaseConfirmation = confirmation;
    if (!Engine::Log::Guard([&] { Store::current().Purchase(*product); })) OnPurchased(false);
}

void IAPControl::OnPurchaseProcessed(const Engine::StorePurchase& purchase) {
    if (purchaseState == PurchaseState::Purchasing && purchase.productId == purchasingId) {
        // Worked out first, since OnPurchased empties the callback and the callback may itself
        // start another purchase with a different confirmation. With no callback, or with
        // ByCaller, the purchase is left unconfirmed.
        const bool received = onPurchased && purchaseConfirmation == Confirmation::AtOnce;
        OnPurchased(true);
        if (received) ConfirmPurchase(purchase.receipt);
    } else if (onPurchaseRestored) {
        OnPurchaseRestored(purchase.productId);
        ConfirmPurchase(purchase.receipt);
    }
}

void IAPControl::OnPurchaseFailed(const StoreProduct& product, Engine::PurchaseFailure reason) {
    StoreSettings& settings = StoreSettings::instance();
    if (!settings.reportErrorToServer()) return OnPurchased(false);

    Engine::HttpForm report;
    report.AddField("uid", DeviceUtil::GetUniqueIdentifier())
        .AddField("pid", product.storeSpecificId)
        .AddField("reason", Engine::EnumName(reason));
    // The buyer hears of the failure only when this request calls back, whatever the server
    // replied. Until then purchaseState stays Purchasing.
    RequestUtil::Api(settings.reportErrorUri, report, settings.GetHeaders(), settings.useSecure,
                     {this, [this](const Engine::Json*) { OnPurchased(false); }});
}

void IAPControl::OnPurchased(bool success) {
    purchaseState = PurchaseState::None;
    std::exchange(onPurchased, nullptr)(success);
}

std::vector<Engine::StorePurchase> IAPControl::unconfirmedPurchases() const {
    return Store::current().unconfirmedPurchases();
}

void IAPControl::ConfirmPurchase(const std::string& receipt) {
    Store::current().Confirm(receipt);
}

void IAPControl::RestorePurchases(Callback onRestore) {
    onRestoredCallback = std::move(onRestore);
    if (!canUse() || !Store::current().canRestore()) return OnRestored(false);

    waitRestoreTask.Stop();
    // The timer and the store both end in OnRestored. Whichever comes first stops the timer and
    // takes the callback, so it is not called twice.
    waitRestoreTask = TaskUtil::DelayCall(STORE_TIMEOUT, {this, [this] { OnRestored(false); }}, true);
    Store::current().Restore({this, &IAPControl::OnRestored});
}

void IAPControl::OnRestored(bool success) {
    std::exchange(waitRestoreTask, {}).Stop();
    std::exchange(onRestoredCallback, nullptr)(success);
}

} // namespace Tavrin

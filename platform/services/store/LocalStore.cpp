#include "platform/services/store/LocalStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/Mailbox.h"
#include "platform/services/StoredRecord.h"

namespace Engine {
namespace {

// Both lead from a receipt to its product.
constexpr const char* UNCONFIRMED_KEY = "_LOCAL_STORE_UNCONFIRMED";
constexpr const char* OWNED_KEY = "_LOCAL_STORE_OWNED";

std::vector<StorePurchase> ReadReceipts(const char* key) {
    std::vector<StorePurchase> purchases;
    const Json receipts = StoredRecord::Read(key);
    for (const auto& [receipt, productId] : receipts.items())
        if (productId.is_string()) purchases.push_back({productId.get<std::string>(), receipt});
    return purchases;
}

void KeepReceipt(const char* key, const StorePurchase& purchase) {
    Json receipts = StoredRecord::Read(key);
    receipts[purchase.receipt] = purchase.productId;
    StoredRecord::Write(key, receipts);
}

bool IsOwned(const StoreProduct& product) {
    if (product.kind == ProductKind::Consumable) return false;
    return std::ranges::count(ReadReceipts(OWNED_KEY), product.id, &StorePurchase::productId) > 0;
}

StorePurchase IssueReceipt(const StoreProduct& product) {
    const StorePurchase purchase{product.id, StoredRecord::NewId()};
    if (product.kind != ProductKind::Consumable) KeepReceipt(OWNED_KEY, purchase);
    return purchase;
}

} // namespace

std::unique_ptr<Store> Store::MakeStandIn() {
    return std::make_unique<LocalStore>();
}

void LocalStore::Initialize(std::vector<ProductDefinition> definitions, Ref<Object> newListener) {
    listener = std::move(newListener);
    startUp.Reply([this, definitions](bool succeeded) {
        if (!listening()) return;
        if (!succeeded) return listening()->OnInitializeFailed(StoreInitFailure::PurchasingUnavailable);
        if (definitions.empty()) return listening()->OnInitializeFailed(StoreInitFailure::NoProductsAvailable);
        Open(definitions);
    });
}

void LocalStore::Open(const std::vector<ProductDefinition>& definitions) {
    catalog.LoadSettings("LocalStoreCatalog");
    offered.clear();
    for (const ProductDefinition& definition : definitions) {
        const auto listing = catalog.listings.find(definition.id);
        const bool listed = listing != catalog.listings.end();
        offered.push_back({definition.id, definition.id, definition.kind, listed, listed ? listing->second.price : "",
                           catalog.currencyCode});
    }
    const auto leftOver = unconfirmedPurchases();
    listening()->OnInitialized();
    for (const StorePurchase& purchase : leftOver) Deliver(purchase);
}

void LocalStore::Purchase(const StoreProduct& product) {
    const auto listing = catalog.listings.find(product.id);
    if (listing == catalog.listings.end()) return Refuse(product, PurchaseFailure::ProductUnavailable);
    if (isAsking) return Refuse(product, PurchaseFailure::ExistingPurchasePending);
    if (IsOwned(product)) return TellOwned(product, listing->second);

    const auto onAnswer = [this, product](bool agreed) {
        isAsking = false;
        purchases.Reply([this, product, agreed](bool paid) { Settle(product, agreed, paid); });
    };
    if (!face) return onAnswer(true);
    isAsking = true;
    face(listing->second, {this, onAnswer});
}

void LocalStore::TellOwned(const StoreProduct& product, const LocalStoreCatalog::Listing& listing) {
    const auto refuse = [this, product] {
        isAsking = false;
        Refuse(product, PurchaseFailure::AlreadyOwned);
    };
    if (!ownedFace) return refuse();
    isAsking = true;
    ownedFace(listing, {this, refuse});
}

void LocalStore::Settle(const StoreProduct& product, bool agreed, bool paid) {
    if (!agreed) return Refuse(product, PurchaseFailure::UserCancelled);
    if (!paid) return Refuse(product, PurchaseFailure::PaymentDeclined);
    const StorePurchase purchase = IssueReceipt(product);
    KeepReceipt(UNCONFIRMED_KEY, purchase);
    Deliver(purchase);
}

void LocalStore::Deliver(const StorePurchase& purchase) {
    if (listening()) listening()->OnPurchaseProcessed(purchase);
}

void LocalStore::Refuse(const StoreProduct& product, PurchaseFailure reason) {
    const auto tell = [this, product, reason] {
        if (listening()) listening()->OnPurchaseFailed(product, reason);
    };
    Mailbox::Post({this, tell});
}

std::vector<StorePurchase> LocalStore::unconfirmedPurchases() const {
    return ReadReceipts(UNCONFIRMED_KEY);
}

void LocalStore::Confirm(const std::string& receipt) {
    Json receipts = StoredRecord::Read(UNCONFIRMED_KEY);
    if (receipts.erase(receipt)) StoredRecord::Write(UNCONFIRMED_KEY, receipts);
}

void LocalStore::Restore(Delegate<void(bool)> onDone) {
    restores.Reply([this, onDone](bool succeeded) {
        if (succeeded)
            for (const StorePurchase& owned : ReadReceipts(OWNED_KEY)) Deliver(owned);
        onDone(succeeded);
    });
}

} // namespace Engine

/*
 * Plays an in-app store as a chain of callbacks. Purchase checks the product, a face may put a
 * question to the player, a Responder settles the payment, and Hand writes the receipt to the
 * StoreRecord before Deliver tells the listener. Initialize has to open that record before Open
 * can build the offer. Receipts awaiting confirmation come from two places, the record and the
 * in-memory handedBack, and Confirm clears a receipt from both.
 */
#include "platform/services/store/LocalStore.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Mailbox.h"
#include "platform/services/StoredRecord.h"
#include "platform/services/store/StoreRecord.h"

namespace Engine {

std::unique_ptr<Store> Store::MakeStandIn() {
    return std::make_unique<LocalStore>();
}

LocalStore::LocalStore() {
    OpenRecord();
}

LocalStore::~LocalStore() = default;

void LocalStore::Initialize(std::vector<ProductDefinition> definitions, Ref<Object> newListener) {
    listener = std::move(newListener);
    startUp.Reply([this, definitions](bool succeeded) {
        if (!listening()) return;
        // OpenRecord returns at once if the constructor managed to open the record. Otherwise this
        // is another try, so a cause that has passed since then no longer stops the store.
        if (!succeeded || !OpenRecord())
            return listening()->OnInitializeFailed(StoreInitFailure::PurchasingUnavailable);
        if (definitions.empty()) return listening()->OnInitializeFailed(StoreInitFailure::NoProductsAvailable);
        Open(definitions);
    });
}

bool LocalStore::OpenRecord() {
    if (record) return true;
    try {
        record = std::make_unique<StoreRecord>();
        unkept.reset();
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("The store cannot keep its purchases: ") + error.what());
        unkept = StoreRecord::File();
        return false;
    }
}

void LocalStore::Open(const std::vector<ProductDefinition>& definitions) {
    catalog.LoadSettings("LocalStoreCatalog");
    offered.clear();
    for (const ProductDefinition& definition : definitions) {
        // A definition without a listing still enters the offer, but as unavailable and without a
        // price; Purchase refuses it.
        const auto listing = catalog.listings.find(definition.id);
        const bool listed = listing != catalog.listings.end();
        offered.push_back({definition.id, definition.id, definition.kind, listed, listed ? listing->second.price : "",
                           catalog.currencyCode});
    }
    handedBack.clear();
    // Owned receipts that are also unconfirmed are left out, as the record already reports those.
    // With A and B owned and A unconfirmed, only B goes into handedBack.
    const auto unconfirmed = record->unconfirmed();
    for (const StorePurchase& owned : record->owned())
        if (!std::ranges::count(unconfirmed, owned.receipt, &StorePurchase::receipt)) handedBack.push_back(owned);
    // This is a separate copy because the listener may call Confirm while it is being told of a
    // purchase, and that erases from handedBack, which must not be the list being walked.
    const auto leftOver = unconfirmedPurchases();
    listening()->OnInitialized();
    for (const StorePurchase& purchase : leftOver) Deliver(purchase);
}

void LocalStore::Purchase(const StoreProduct& product) {
    const auto listing = catalog.listings.find(product.id);
    if (listing == catalog.listings.end() || !record) return Refuse(product, PurchaseFailure::ProductUnavailable);
    if (isAsking) return Refuse(product, PurchaseFailure::ExistingPurchasePending);
    // Subscriptions count as lasting here too: only consumables skip the search for an earlier
    // receipt.
    if (product.kind != ProductKind::Consumable)
        if (const auto owned = record->Owned(product.id)) return TellOwned(product, *owned, listing->second);

    const auto onAnswer = [this, product](bool agreed) {
        isAsking = false;
        purchases.Reply([this, product, agreed](bool paid) { Settle(product, agreed, paid); });
    };
    if (!face) return onAnswer(true);
    // This comes before the call because the face may answer within it. Set afterwards, the flag
    // would stay true and block later purchases.
    isAsking = true;
    face(listing->second, {this, onAnswer});
}

void LocalStore::TellOwned(const StoreProduct& product, const StorePurchase& owned,
                           const LocalStoreCatalog::Listing& listing) {
    const auto handOver = [this, product, owned] {
        isAsking = false;
        // The receipt is already among the owned ones, so it is not marked as lasting again. Keep
        // puts it back among the unconfirmed, where it stays until Confirm.
        Hand(product, owned, false);
    };
    if (!ownedFace) return handOver();
    isAsking = true;
    ownedFace(listing, {this, handOver});
}

void LocalStore::Settle(const StoreProduct& product, bool agreed, bool paid) {
    if (!agreed) return Refuse(product, PurchaseFailure::UserCancelled);
    if (!paid) return Refuse(product, PurchaseFailure::PaymentDeclined);
    // A consumable's receipt leaves the record once confirmed, whereas that of any other kind also
    // stays among the owned.
    Hand(product, {product.id, StoredRecord::NewId()}, product.kind != ProductKind::Consumable);
}

void LocalStore::Hand(const StoreProduct& product, const StorePurchase& purchase, bool lasting) {
    // A store charges nothing that it could not write down.
    if (!Log::Guard([&] { record->Keep(purchase, lasting); })) {
        unkept = StoreRecord::File();
        return Refuse(product, PurchaseFailure::PaymentDeclined);
    }
    unkept.reset();
    Deliver(purchase);
}

void LocalStore::Deliver(const StorePurchase& purchase) {
    if (listening()) listening()->OnPurchaseProcessed(purchase);
}

void LocalStore::Refuse(const StoreProduct& product, PurchaseFailure reason) {
    const auto tell = [this, product, reason] {
        if (listening()) listening()->OnPurchaseFailed(product, reason);
    };
    // The listener is looked up when the posted call runs, not when the refusal is decided, so one
    // that is gone by then is passed over.
    Mailbox::Post({this, tell});
}

// Merges by receipt, since one can be in both lists: asking again for a product that was handed
// back at start-up also returns its receipt to the record's unconfirmed ones.
std::vector<StorePurchase> LocalStore::unconfirmedPurchases() const {
    std::vector<StorePurchase> purchases = record ? record->unconfirmed() : std::vector<StorePurchase>{};
    for (const StorePurchase& owned : handedBack)
        if (!std::ranges::count(purchases, owned.receipt, &StorePurchase::receipt)) purchases.push_back(owned);
    return purchases;
}

void LocalStore::Confirm(const std::string& receipt) {
    std::erase_if(handedBack, [&](const StorePurchase& purchase) { return purchase.receipt == receipt; });
    // What cannot be written down now is handed over again at the next start, and the server counts it once.
    if (record) Log::Guard([&] { record->Confirm(receipt); });
}

void LocalStore::Restore(Delegate<void(bool)> onDone) {
    // Restored receipts bypass Hand, so restoring neither writes to the record nor makes them
    // unconfirmed again.
    restores.Reply([this, onDone](bool succeeded) {
        if (succeeded && record)
            for (const StorePurchase& owned : record->owned()) Deliver(owned);
        onDone(succeeded && record);
    });
}

} // namespace Engine

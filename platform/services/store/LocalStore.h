#pragma once

#include <memory>

#include "platform/services/Responder.h"
#include "platform/services/store/LocalStoreCatalog.h"
#include "platform/services/store/Store.h"

namespace Engine {

class StoreRecord;

/// Stands in for an in-app store. It charges nothing, and keeps each receipt on its own side, apart from the
/// preferences, until it is confirmed, handing it over again at every start until then. Like a real store it sells a
/// lasting product once: asked again, it says that the player owns it, charges nothing, and hands over the receipt
/// that it issued then, so that a program that lost the purchase gets it back. It also hands back every lasting
/// product at each start, as real stores do, until the program confirms it in that launch.
class LocalStore : public Store {
public:
    LocalStore();
    ~LocalStore() override;

    /// Asks the player whether to buy.
    using Face = Delegate<void(const LocalStoreCatalog::Listing&, Delegate<void(bool agreed)> onAnswer)>;
    /// Tells the player that the product is theirs already, and calls back once they have read it.
    using OwnedFace = Delegate<void(const LocalStoreCatalog::Listing&, Action onRead)>;

    void Initialize(std::vector<ProductDefinition> definitions, Ref<Object> newListener) override;
    const std::vector<StoreProduct>& products() const override { return offered; }

    void Purchase(const StoreProduct& product) override;
    std::vector<StorePurchase> unconfirmedPurchases() const override;
    void Confirm(const std::string& receipt) override;

    std::optional<std::filesystem::path> unkeptIn() const override { return unkept; }
    bool canRestore() const override { return restoresOnRequest; }
    void Restore(Delegate<void(bool)> onDone) override;

    /// Without one, the player agrees to everything.
    Face face;
    /// Without one, the owned product is handed over at once.
    OwnedFace ownedFace;
    bool restoresOnRequest = false;

    Responder startUp;
    Responder purchases;
    Responder restores;

private:
    /// Until it can, the store cannot be used.
    bool OpenRecord();
    void Open(const std::vector<ProductDefinition>& definitions);
    void TellOwned(const StoreProduct& product, const StorePurchase& owned, const LocalStoreCatalog::Listing& listing);
    void Settle(const StoreProduct& product, bool agreed, bool paid);
    /// Writes the purchase down, then delivers it.
    void Hand(const StoreProduct& product, const StorePurchase& purchase, bool lasting);
    void Deliver(const StorePurchase& purchase);
    void Refuse(const StoreProduct& product, PurchaseFailure reason);
    StoreListener* listening() const { return dynamic_cast<StoreListener*>(listener.get()); }

    std::unique_ptr<StoreRecord> record;
    /// Until the record can be opened or saved again.
    std::optional<std::filesystem::path> unkept;
    /// The lasting products handed back at this start, until they are confirmed. The record keeps them as owned.
    std::vector<StorePurchase> handedBack;
    LocalStoreCatalog catalog;
    std::vector<StoreProduct> offered;
    Ref<Object> listener;
    bool isAsking = false;
};

} // namespace Engine

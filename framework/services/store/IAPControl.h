#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonMB.h"
#include "framework/runtime/tasks/Task.h"
#include "platform/services/store/Store.h"

namespace Tavrin {

/// Sells the products of `StoreSettings` through the platform's store. Each request calls back at most once, and a
/// second request of a kind takes the place of the first one's callback.
///
/// A purchase is confirmed to the store only when somebody has received it. Until then it stays among the
/// `unconfirmedPurchases`, across launches too.
class IAPControl : public SingletonMB<IAPControl>, public Engine::StoreListener {
public:
    /// Offers "Init" and "RestorePurchases" as actions.
    void Describe(Engine::Fields& fields) override;

    static constexpr const char* CACHED_PRICE_PREFIX = "_PRODUCT_PRICE_";

    struct ProductInfo {
        std::string id;
        std::string price;
    };
    enum class PurchaseState { None, Purchasing };
    /// `ByCaller` is for a product that a server must credit first: the caller takes the receipt from
    /// `unconfirmedPurchases` and calls `ConfirmPurchase` when that is done.
    enum class Confirmation { AtOnce, ByCaller };

    using Callback = Engine::Delegate<void(bool)>;
    using RestoredCallback = Engine::Delegate<void(const std::string& productId)>;

    /// Answers false after 13 seconds of silence, although the store may still become ready later. `onPurchaseRestored`
    /// receives the purchases that no `Purchase` is waiting for. An empty callback keeps the one given earlier.
    void Init(Callback onStoreInitialized = nullptr, RestoredCallback onPurchaseRestored = nullptr);
    bool canUse() const { return isInitialized && isReady; }
    bool hasPurchaseRestoredCallback() const { return bool(onPurchaseRestored); }

    /// Null while the store cannot be used, and for an unknown id.
    const Engine::StoreProduct* GetProduct(const std::string& id) const;
    float GetPrice(const std::string& /*id*/) const { return 0.99f; }
    /// Without the store, the last price that it named; empty when it never did.
    std::string GetLocalizedPrice(const std::string& id) const;

    void Purchase(const std::string& id, Callback onPurchased, Confirmation confirmation = Confirmation::AtOnce);
    std::vector<Engine::StorePurchase> unconfirmedPurchases() const;
    void ConfirmPurchase(const std::string& receipt);
    /// The file in which the store failed to keep its purchases, which is why it sells nothing; none otherwise.
    std::optional<std::filesystem::path> unkeptIn() const { return Engine::Store::current().unkeptIn(); }

    /// Answers false at once where the store does not restore on request, and after 13 seconds of silence.
    void RestorePurchases(Callback onRestore = nullptr);
    void OnPurchaseRestored(const std::string& id) { onPurchaseRestored(id); }

    /// The store has answered, well or badly.
    bool isInitialized = false;

private:
    void OnInitialized() override;
    void OnInitializeFailed(Engine::StoreInitFailure reason) override;
    void OnPurchaseProcessed(const Engine::StorePurchase& purchase) override;
    void OnPurchaseFailed(const Engine::StoreProduct& product, Engine::PurchaseFailure reason) override;

    void FinishInitialization(bool ready);
    void OnStoreInitialized(bool success);
    void OnPurchased(bool success);
    void OnRestored(bool success);

    bool isReady = false;
    bool isCalledInitialize = false;
    std::map<std::string, ProductInfo> products;
    PurchaseState purchaseState = PurchaseState::None;
    std::string purchasingId;
    Confirmation purchaseConfirmation = Confirmation::AtOnce;
    Callback onStoreInitialized;
    Callback onPurchased;
    RestoredCallback onPurchaseRestored;
    Callback onRestoredCallback;
    Task checkTimeout;
    Task waitRestoreTask;
};

} // namespace Tavrin

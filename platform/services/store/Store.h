#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/services/Service.h"

#include "platform/base/Delegate.h"

namespace Engine {

enum class ProductKind { Consumable, NonConsumable, Subscription };
ENGINE_ENUM(ProductKind, Consumable, NonConsumable, Subscription)

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable };
/// `AlreadyOwned` is for a lasting product that the player has: the store sells it only once.
enum class PurchaseFailure {
    ProductUnavailable,
    ExistingPurchasePending,
    UserCancelled,
    PaymentDeclined,
    AlreadyOwned
};
ENGINE_ENUM(PurchaseFailure, ProductUnavailable, ExistingPurchasePending, UserCancelled, PaymentDeclined, AlreadyOwned)

/// A product as the program asks the store for it.
struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    /// What each store calls it, by the store's name. A store that is not listed uses `id`.
    std::map<std::string, std::string> storeIds;
};

/// A product as the store offers it.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    ProductKind kind = ProductKind::Consumable;
    bool available = false;
    std::string localizedPrice;
    std::string currencyCode;
};

/// Proof that a product was paid for.
struct StorePurchase {
    std::string productId;
    std::string receipt;
};

/// Hears from the store, on the main thread.
class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitFailure reason) = 0;
    /// Comes again after every initialisation until the purchase is confirmed.
    virtual void OnPurchaseProcessed(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;

protected:
    ~StoreListener() = default;
};

/// The platform's in-app store.
class Store : public Service<Store> {
public:
    static std::unique_ptr<Store> MakeStandIn();

    /// `listener` is a `StoreListener`; it hears nothing more once it is destroyed.
    virtual void Initialize(std::vector<ProductDefinition> definitions, Ref<Object> listener) = 0;
    /// Empty until the store is initialised.
    virtual const std::vector<StoreProduct>& products() const = 0;

    virtual void Purchase(const StoreProduct& product) = 0;
    /// What was paid for and not yet confirmed, in this or an earlier launch.
    virtual std::vector<StorePurchase> unconfirmedPurchases() const = 0;
    /// Tells the store that the player has received the product.
    virtual void Confirm(const std::string& receipt) = 0;

    /// The file on this device in which the store failed to keep its purchases, so that it sold nothing; none where it
    /// keeps them, or keeps them on its own side, as a real store does.
    virtual std::optional<std::filesystem::path> unkeptIn() const { return std::nullopt; }

    /// Only some stores restore on request.
    virtual bool canRestore() const = 0;
    /// Delivers every lasting product that the player owns again, then answers.
    virtual void Restore(Delegate<void(bool)> onDone) = 0;
};

} // namespace Engine

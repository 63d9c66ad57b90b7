#pragma once

#include <string>

#include "game/server/products/Money.h"
#include "game/server/products/RewardType.h"

/// One granted item, as dialogs and result screens pass it on.
struct ChestProduct {
    ProductItemType type = ProductItemType::continueGame;
    int amount = 0;

    bool operator==(const ChestProduct&) const = default;
};

/// What shop, reward and purchase dialogs show.
struct ProductInfo {
    ProductItemType type = ProductItemType::continueGame;
    /// The product id; 0 for a plain reward.
    int id = 0;
    int amount = 0;
    Money price;

    std::string ToString() const { return Engine::EnumName(type); }
};

/// A product that may be sold in the platform's store.
struct StoreProductInfo : ProductInfo {
    StoreProductInfo() { price = Money::DEFAULT_PRICE_CASH; }
    StoreProductInfo(const ProductInfo& info) : ProductInfo(info) {}

    std::string storeProductId;
    std::string localizedPrice;
};

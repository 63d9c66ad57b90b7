#pragma once

#include <string>
#include <vector>

#include "game/server/products/DReward.h"
#include "platform/base/Json.h"

/// Something that the server sells.
struct DProduct {
    DProduct() = default;
    DProduct(int pid, int amount, int remainTime, Money cost, std::vector<DReward> rewards);
    explicit DProduct(const Engine::Json& object);

    /// Empty for anything but a list.
    static std::vector<DProduct> ParseProducts(const Engine::Json& list);

    /// Takes everything but the store's id and price from the server's object.
    void Refresh(const Engine::Json& object);
    void SetUnlimited();
    /// Binds the product to one of the platform's store and takes its price text. An empty id does nothing.
    void SetStoreProductInfo(const std::string& id);

    /// Shows the first reward; a product without any shows as a plain `reward` of 0.
    StoreProductInfo ToProductInfo() const;
    std::string ToString() const;

    int pid = 0;
    /// How many more times it can be bought.
    int amount = 0;
    /// Seconds until the offer changes.
    int remainTime = 0;
    Money cost;
    std::vector<DReward> rewards;
    std::string storeProductId;
    std::string localizedPrice;
};

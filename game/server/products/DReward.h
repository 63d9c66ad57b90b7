#pragma once

#include <vector>

#include "game/server/products/ProductInfo.h"
#include "platform/base/Json.h"

/// One grant, as the server describes it.
struct DReward {
    DReward() = default;
    DReward(RewardType type, int amount, int info = 0) : type(type), amount(amount), info(info) {}
    explicit DReward(const Engine::Json& object);

    /// Empty for anything but a list.
    static std::vector<DReward> ParseRewards(const Engine::Json& list);

    ChestProduct ToChestProduct() const;
    StoreProductInfo ToProductInfo() const;

    RewardType type = RewardType::UNKNOWN;
    int amount = 0;
    /// Which snake or decoration it is.
    int info = 0;
};

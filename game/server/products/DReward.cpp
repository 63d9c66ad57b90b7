/*
 * Reads a grant from the keys `rt`, `ra` and `ri` and converts it to the forms that dialogs take,
 * which keep the look and the amount but not `info`.
 */
#include "game/server/products/DReward.h"

#include "game/server/ReplyFields.h"

DReward::DReward(const Engine::Json& object)
    : DReward(RewardType(ReplyFields::Int(object, "rt")), ReplyFields::Int(object, "ra"),
              ReplyFields::Int(object, "ri")) {}

std::vector<DReward> DReward::ParseRewards(const Engine::Json& list) {
    return ReplyFields::ListOf<DReward>(list);
}

ChestProduct DReward::ToChestProduct() const {
    return {RewardTypeExtension::ToProductItemType(type), amount};
}

// The result is converted from a `ProductInfo`, so the price stays `NOT_AVAILABLE` instead of the
// cash default.
StoreProductInfo DReward::ToProductInfo() const {
    return ProductInfo{RewardTypeExtension::ToProductItemType(type), 0, amount, Money::NOT_AVAILABLE};
}

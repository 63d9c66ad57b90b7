#pragma once

#include <string>

#include "game/server/products/RewardType.h"
#include "platform/base/Enum.h"

/// What a price is paid in: `ad` is watching a rewarded video, `cash` a store purchase.
enum class MoneyType { none = 0, ad = 1, coin = 2, ruby = 3, cash = 4, life = 20100 };
ENGINE_ENUM(MoneyType, none, ad, coin, ruby, cash, life)

/// The money types as decimal text.
namespace MoneyTypeKey {
inline constexpr const char* FREE = "1";
inline constexpr const char* COIN = "2";
inline constexpr const char* RUBY = "3";
inline constexpr const char* CASH = "4";
inline constexpr const char* LIFE = "20100";
} // namespace MoneyTypeKey

namespace MoneyTypeExtension {
/// How a price's currency is shown; `reward` for one that has no look of its own.
ProductItemType ToProductItemType(MoneyType type);
} // namespace MoneyTypeExtension

/// A price.
struct Money {
    MoneyType type = MoneyType::none;
    int amount = 0;

    static const Money NOT_AVAILABLE, DEFAULT_PRICE_AD, DEFAULT_PRICE_CASH, DEFAULT_PRICE_COIN, DEFAULT_PRICE_LIFE;
    /// The price of playing a stage.
    static const Money DEFAULT_PRICE_LIFE_1;

    std::string ToString() const;
    bool operator==(const Money&) const = default;
};

inline constexpr Money Money::NOT_AVAILABLE{MoneyType::none, 0};
inline constexpr Money Money::DEFAULT_PRICE_AD{MoneyType::ad, 0};
inline constexpr Money Money::DEFAULT_PRICE_CASH{MoneyType::cash, 0};
inline constexpr Money Money::DEFAULT_PRICE_COIN{MoneyType::coin, 0};
inline constexpr Money Money::DEFAULT_PRICE_LIFE{MoneyType::life, 0};
inline constexpr Money Money::DEFAULT_PRICE_LIFE_1{MoneyType::life, 1};

#pragma once

#include <vector>

#include "platform/base/Enum.h"

/// What a product or a reward grants. The server may send values that are not listed.
enum class RewardType {
    UNKNOWN = -1,
    COIN = 10100,
    RUBY = 10200,
    LIFE = 20100,
    TKET = 20200,
    GAME_START = 30100,
    GAME_START_ENDLESS = 30110,
    GAME_START_TUTORIAL = 30190,
    GAME_NEXT = 30300,
    SNAKE = 40100,
    DECO = 40300,
    NOADS = 50100,
};
ENGINE_ENUM(RewardType, UNKNOWN, COIN, RUBY, LIFE, TKET, GAME_START, GAME_START_ENDLESS, GAME_START_TUTORIAL, GAME_NEXT,
            SNAKE, DECO, NOADS)

/// How a screen shows a product.
enum class ProductItemType { continueGame, reward, coin, ruby, life, tket, snake, deco, skip };
ENGINE_ENUM(ProductItemType, continueGame, reward, coin, ruby, life, tket, snake, deco, skip)

namespace RewardTypeKey {

/// The reward types as a reply's keys.
inline constexpr const char* COIN = "10100";
inline constexpr const char* RUBY = "10200";
inline constexpr const char* LIFE = "20100";
inline constexpr const char* TKET = "20200";

/// The families of product ids, by which a purchase finds its server operation.
extern const std::vector<int> RT_COINS, RT_LIFES, RT_TKETS, RT_GAME_CONTINUES, RT_GAME_CLEARS, RT_SNAKES, RT_DECOS,
    RT_NOADS;

} // namespace RewardTypeKey

namespace RewardTypeExtension {
/// `reward` for a type that has no look of its own.
ProductItemType ToProductItemType(RewardType type);
} // namespace RewardTypeExtension

namespace ProductItemTypeExtension {
RewardType ToRewardType(ProductItemType type);
} // namespace ProductItemTypeExtension

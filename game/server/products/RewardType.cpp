/*
 * Translates between reward types and their looks through one table, and fills the families of
 * product ids. The families are built during static initialization, so another file's global
 * initializer must not rely on them.
 */
#include "game/server/products/RewardType.h"

#include <initializer_list>
#include <utility>

namespace {

// Both directions scan this table and take the first match, so a type or a look listed twice would
// no longer convert back to where it came from.
constexpr std::pair<RewardType, ProductItemType> REWARD_LOOKS[] = {
    {RewardType::COIN, ProductItemType::coin},   {RewardType::RUBY, ProductItemType::ruby},
    {RewardType::LIFE, ProductItemType::life},   {RewardType::TKET, ProductItemType::tket},
    {RewardType::SNAKE, ProductItemType::snake}, {RewardType::DECO, ProductItemType::deco}};

// Both ends of a range are included: {10100, 10106} yields seven ids.
std::vector<int> IdsIn(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> ids;
    for (auto [first, last] : ranges)
        for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

} // namespace

namespace RewardTypeKey {

const std::vector<int> RT_COINS = IdsIn({{10100, 10106}});
const std::vector<int> RT_LIFES = IdsIn({{20100, 20103}});
const std::vector<int> RT_TKETS = IdsIn({{20200, 20203}});
// These ids have gaps, so a range would also admit numbers such as 30213.
const std::vector<int> RT_GAME_CONTINUES = {30200, 30210, 30211, 30212, 30220, 30221, 30222, 30230, 30240};
const std::vector<int> RT_GAME_CLEARS = IdsIn({{30500, 30503}});
// The ids keep the order of the ranges, 40100, then 40201 to 40230, then 40101 to 40110, so the
// list is not sorted and a binary search on it would fail.
const std::vector<int> RT_SNAKES = IdsIn({{40100, 40100}, {40201, 40230}, {40101, 40110}});
const std::vector<int> RT_DECOS = IdsIn({{40300, 40320}});
const std::vector<int> RT_NOADS = {50100};

} // namespace RewardTypeKey

ProductItemType RewardTypeExtension::ToProductItemType(RewardType type) {
    for (auto [reward, look] : REWARD_LOOKS)
        if (reward == type) return look;
    return ProductItemType::reward;
}

// `continueGame`, `reward` and `skip` have no row and give `UNKNOWN`. The round trip therefore
// loses some types: `NOADS` looks like `reward`, which comes back as `UNKNOWN`.
RewardType ProductItemTypeExtension::ToRewardType(ProductItemType type) {
    for (auto [reward, look] : REWARD_LOOKS)
        if (look == type) return reward;
    return RewardType::UNKNOWN;
}

/*
 * Spends, grants and prices what the player holds, and names the pictures for it. Gains and costs
 * of coins and rubies go to their `Balance` first and are logged only if it accepts them. Queued
 * gains wait there until one of the apply methods releases them. The picture names are built from
 * ids alone, apart from the decoration thumbnail, which also depends on the snake worn.
 */
#include "framework/services/achievements/AchieveControl.h"
#include "framework/services/ads/AdControl.h"
#include "framework/storage/device/DeviceUtil.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/model/catalog/SnakeColors.h"
#include "game/model/catalog/SnakeDecos.h"
#include "game/model/logs/ItemLog.h"
#include "game/server/PlayState.h"
#include "platform/base/text/Format.h"

using Engine::FormatInvariant;

// Sets the amount and the remaining time together, and leaves queued life in the queue.
void GameData::SetLife(int amount, int remainTime) {
    life.Set(amount, false);
    SetData("LIFE_TIME", remainTime);
}

// A refused cost leaves no trace in the item log. A queued gain is logged now, not when the queue
// is applied, so it counts once.
bool GameData::IncrCoin(int amount, bool addToQueue) {
    if (!coin.Incr(amount, addToQueue)) return false;
    GameService::ITEM_LOG().IncrCoin(amount);
    return true;
}

bool GameData::IncrRuby(int amount, bool addToQueue) {
    if (!ruby.Incr(amount, addToQueue)) return false;
    GameService::ITEM_LOG().IncrRuby(amount);
    return true;
}

void GameData::ApplyRewardQueue() {
    ApplyItemQueue();
    ApplyMoneyQueue();
}

// `ApplyQueue` works on the balance directly and does not pass through `IncrCoin` or `IncrRuby`,
// which would log the gain a second time.
void GameData::ApplyMoneyQueue() {
    coin.ApplyQueue();
    ruby.ApplyQueue();
}

// Handles coins and tickets. Other types return false and change nothing.
bool GameData::IncrItem(ProductItemType type, int amount, bool addToQueue) {
    if (type == ProductItemType::coin) return IncrCoin(amount, addToQueue);
    return type == ProductItemType::tket && IncrItemTket(amount, addToQueue);
}

int GameData::SetItem(ProductItemType type, int amount) {
    // Other types are not set here; the caller just gets their present amount back.
    if (type == ProductItemType::tket) SetItemTket(amount, false);
    return GetItem(type);
}

bool GameData::CanBuy(Money price) const {
    switch (price.type) {
        case MoneyType::ad:
        // Neither is paid from a balance, so a connection is all that can be checked beforehand.
        case MoneyType::cash: return Tavrin::DeviceUtil::CanUseInternet();
        case MoneyType::coin: return GetCoin() >= price.amount;
        case MoneyType::ruby: return GetRuby() >= price.amount;
        case MoneyType::life: return GetLife() >= price.amount;
        default: return false;
    }
}

// A negative amount spends, and false means that it was refused or that the type is not handled
// here.
bool GameData::IncrMoney(Money money, bool addToQueue) {
    switch (money.type) {
        case MoneyType::coin: return IncrCoin(money.amount, addToQueue);
        case MoneyType::ruby: return IncrRuby(money.amount, addToQueue);
        // Life takes effect at once, whatever `addToQueue` says.
        case MoneyType::life: return IncrLife(money.amount);
        default: return false;
    }
}

// Despite its name it takes the new state, so calling it twice with the same value is harmless.
// The stored flag, the published value and the ad control must agree.
void GameData::ToggleNoAds(bool purchased) {
    noAds.Reset(purchased);
    SetData("NO_ADS", purchased);
    Tavrin::AdControl::instance().SetNoAdsPurchased(purchased);
}

void GameData::ResetSnakeUnlockPrice() {
    const GameSettings& settings = GameSettings::instance();
    const int drawn = Tavrin::Achievement::AchieveControl::instance().Get("gatcha", "", "");
    // With a base of 100 and an increase of 50, three draws give 100 + 3 * 50 = 250.
    snakeUnlockPrice = settings.priceSnakeGatchaBase + drawn * settings.priceSnakeGatchaIncr;
    SetData("PRICE_SNAKE_UNLOCK", snakeUnlockPrice);
}

bool GameData::CanShowSnakeDirectBuy() const {
    // The smaller number is the threshold: a setting of 300 and a price of 250 need a count of
    // 250. The price is the one last computed by `ResetSnakeUnlockPrice`.
    return GetSnakeDirectBuyWaitCount() >= std::min(GameSettings::instance().snakeDirectBuyAmount, snakeUnlockPrice);
}

void GameData::AddSnake(int id) {
    snakes.Add(id);
    TouchPurchaseMark();
}

void GameData::AddDeco(int id) {
    decos.Add(id);
    TouchPurchaseMark();
}

// Each entry is optional. One that is absent or not an integer is skipped, and the other is still
// adopted.
void GameData::AdoptWorn(const Engine::Json& worn) {
    if (!worn.is_object()) return;
    if (const auto snake = worn.find("snake"); snake != worn.end() && snake->is_number_integer())
        snakes.Adopt(snake->get<int>());
    if (const auto deco = worn.find("deco"); deco != worn.end() && deco->is_number_integer())
        decos.Adopt(deco->get<int>());
}

bool GameData::HasBuyableSnake() const {
    return !SnakeColors::instance().GetBuyableSnakeIds().empty();
}

bool GameData::HasLockedDeco() const {
    return !SnakeDecos::instance().GetLockedDecoIds().empty();
}

std::string GameData::GetSnakeSprite(int id) {
    return FormatInvariant("snake-{0:00}", id);
}

// Prize ids start at 1 but their pictures at 0, so id 1 gives "prize-00".
std::string GameData::GetPrizeSprite(int id) {
    return FormatInvariant("prize-{0:00}", id - 1);
}

std::string GameData::GetDecoSprite(int id) {
    return FormatInvariant("player_deco_{0:0000}", id);
}

std::string GameData::GetDecoThumbnailSprite(int id) {
    // Shown on the snake that the player wears, so that a hat is seen as it will be worn.
    const int snakeId = instance().GetSelectedSnake();
    // Decoration 5 is "deco_005" on snake 0 and "deco_005_on_012" on snake 12.
    return snakeId == 0 ? FormatInvariant("deco_{0:000}", id) : FormatInvariant("deco_{0:000}_on_{1:000}", id, snakeId);
}

std::string GameData::GetSnakeThumbnail(int id, bool unlocked) {
    // Just ids 1 to 10 have a medal to show while locked: 3 gives "medal_003", then "snake_003"
    // once unlocked. A locked 11 already shows its snake.
    const bool medal = !unlocked && id >= 1 && id <= 10;
    return FormatInvariant(medal ? "SnakeThumbnails/medal_{0:000}" : "SnakeThumbnails/snake_{0:000}", id);
}

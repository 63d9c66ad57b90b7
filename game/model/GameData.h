#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/storage/prefs/SafeValues.h"
#include "framework/ui/binding/DataContext.h"
#include "game/model/player/Balance.h"
#include "game/model/player/Collection.h"
#include "game/model/player/Pacing.h"
#include "game/model/player/StageTable.h"
#include "game/server/products/Money.h"
#include "platform/base/Json.h"

/// The one model of the player. What must survive a restart is saved as it changes; what the server owns (balances,
/// lives, no-ads, the season) is only mirrored here. Whatever a screen shows is also a named value of the data context,
/// updated in the call that changes it.
///
/// Its methods are defined by subject, in player/GameData*.cpp.
class GameData : public Tavrin::DataContext<GameData>, public Pacing {
public:
    using StageInfo = ::StageInfo;

    GameData();

    // Balances. A decrease that would pass below zero is refused: it answers false and changes nothing.
    int GetCoin() const { return coin.amount(); }
    int GetRuby() const { return ruby.amount(); }
    int GetItemTket() const { return itemTket.amount(); }
    int GetLife() const { return life.amount(); }
    void SetCoin(int amount, bool clearQueue) { coin.Set(amount, clearQueue); }
    void SetRuby(int amount, bool clearQueue) { ruby.Set(amount, clearQueue); }
    void SetItemTket(int amount, bool clearQueue) { itemTket.Set(amount, clearQueue); }
    /// `remainTime` is the wait for the next life.
    void SetLife(int amount, int remainTime);
    bool IncrCoin(int amount, bool addToQueue);
    bool IncrRuby(int amount, bool addToQueue);
    bool IncrItemTket(int amount, bool addToQueue) { return itemTket.Incr(amount, addToQueue); }
    bool IncrLife(int amount) { return life.Incr(amount, false); }
    /// Moves queued gains into the balances.
    void ApplyRewardQueue();
    void ApplyItemQueue() { itemTket.ApplyQueue(); }
    void ApplyMoneyQueue();

    bool IncrItem(ProductItemType type, int amount, bool addToQueue);
    /// These four know only tickets.
    bool HasItem(ProductItemType type) const { return GetItem(type) > 0; }
    int GetItem(ProductItemType type) const { return type == ProductItemType::tket ? GetItemTket() : 0; }
    int SetItem(ProductItemType type, int amount);
    bool UseItem(ProductItemType type) { return type == ProductItemType::tket && IncrItemTket(-1, false); }

    /// For an ad or a store purchase: whether the network is there.
    bool CanBuy(Money price) const;
    bool DecrMoney(Money price) { return IncrMoney({price.type, -price.amount}, false); }
    bool IncrMoney(Money money, bool addToQueue);

    bool IsPurchasedNoAds() const { return noAds.Get(); }
    void ToggleNoAds(bool purchased);
    void SetPurchasedNoAds() { ToggleNoAds(true); }
    bool endlessUnlocked() const { return endlessOpen.Get(); }
    void SetEndlessUnlocked(bool unlocked) { endlessOpen.Reset(unlocked); }

    /// The season's score also becomes the best score, even when that was higher.
    void SetSeason(int id, const std::string& dates, int level, int score);
    void ResetSnakeUnlockPrice();
    int GetSnakeUnlockPrice() const { return snakeUnlockPrice; }
    bool CanShowSnakeDirectBuy() const;

    // Snakes and decorations. The "new" ones are those gained since their collection was last closed.
    /// The last prize snake that a play has reached.
    int GetPrize() const { return prize.Get(); }
    void SetPrize(int level) { prize.Reset(level); }

    const std::vector<int>& GetSnakes() const { return snakes.owned(); }
    const std::vector<int>& GetNewSnakes() const { return snakes.unseen(); }
    bool IsUnlockedSnake(int id) const { return snakes.Owns(id); }
    void AddSnake(int id);
    void SetSnakes(std::vector<int> ids) { snakes.Replace(std::move(ids)); }
    int GetSelectedSnake() const { return snakes.selected(); }
    int SetSelectedSnake(int id) { return snakes.Select(id); }
    /// What the player wears, when it was chosen on this device: the account keeps it on the server.
    std::optional<int> GetChosenSnake() const {
        return snakes.isChosen() ? std::optional(snakes.selected()) : std::nullopt;
    }
    std::optional<int> GetChosenDeco() const {
        return decos.isChosen() ? std::optional(decos.selected()) : std::nullopt;
    }
    /// Wears what the account wore, {"snake": id, "deco": id} with either left out, where this device knows no choice
    /// of its own, as after its preferences were lost.
    void AdoptWorn(const Engine::Json& worn);
    void ClearNewSnakes() { snakes.MarkAllSeen(); }
    void ClearNewSnake(int id) { snakes.MarkSeen(id); }
    bool HasBuyableSnake() const;

    const std::vector<int>& GetDecos() const { return decos.owned(); }
    const std::vector<int>& GetNewDecos() const { return decos.unseen(); }
    bool IsUnlockedDeco(int id) const { return decos.Owns(id); }
    void AddDeco(int id);
    void SetDecos(std::vector<int> ids) { decos.Replace(std::move(ids)); }
    int GetSelectedDeco() const { return decos.selected(); }
    int SetSelectedDeco(int id) { return decos.Select(id); }
    void ClearNewDecos() { decos.MarkAllSeen(); }
    void ClearNewDeco(int id) { decos.MarkSeen(id); }
    bool HasLockedDeco() const;

    // Pictures. Each is the name of a sprite; thumbnails are drawn on first use.
    static bool IsPrizeSnake(int id) { return id > 0 && id < 100; }
    static std::string GetSnakeSprite(int id);
    static std::string GetPrizeSprite(int id);
    static std::string GetDecoSprite(int id);
    /// The decoration on the head of the selected snake.
    static std::string GetDecoThumbnailSprite(int id);
    static std::string GetDecoThumbnailSprite() { return GetDecoThumbnailSprite(instance().GetSelectedDeco()); }
    /// A prize snake that is still locked shows its medal.
    static std::string GetSnakeThumbnail(int id, bool unlocked);
    static std::string GetSnakeThumbnail(bool unlocked) {
        return GetSnakeThumbnail(instance().GetSelectedSnake(), unlocked);
    }

    // Sound and vibration.
    void ToggleSFX();
    void ToggleBGM();
    void ToggleVIBRATE();
    bool useVibrate() const { return useVIBRATE.Get(); }
    /// Hands the switches to the sound layer and to the haptics.
    void UpdateSound();
    void UpdateVibrate();

    // The stage table. The two names are empty, and an error is logged, for a stage that it lacks.
    static bool IsExistsStage(int stageId) { return instance().stages.contains(stageId); }
    static std::string GetStageTemplateName(int stageId);
    static std::string GetStageTemplateName(const std::string& templateName) { return "Stages/" + templateName; }
    static std::string GetStageThumbnail(int stageId);
    static float GetStageKeyTime(int stageId);
    static std::string GetStageLeaderboardId(int stageId);
    /// The number of playable stages.
    int stageMax = 0;

    // Progress through the stages. Times are seconds, and -1 where there is none.
    bool IsClearedStage(int stageId) const;
    void AddClearStage(int stageId);
    float GetStageTime(int stageId) const;
    /// Records a clear, keeping the better time.
    void SetStageTime(int stageId, float time);
    /// Always a stage that exists and may be started.
    int GetLastPlayedStageId() const;
    void SetLastPlayedStageId(int stageId);
    int GetLastClearedStageId() const;
    /// Only ever raises it.
    void SetLastClearedStageId(int stageId);
    bool IsFirstAllStageClear() const;
    void SetAllStageClear();
    /// The server's record replaces the local one through these three, in this order. Scores are milliseconds.
    void ClearStageScores();
    void SetStageScores(const std::vector<int>& scores);
    void SetClearStages(std::vector<int> stageIds);

    // The running play.
    void ResetInGameData();
    /// Folds the finished play into the best score and the achievements.
    void FlushInGameData(bool isClear);
    void SetStageId(int stageId);
    void IncrScore(int amount);
    int GetScore() const { return inGameScore.Get(); }
    int GetScoreBest() const { return scoreBest.Get(); }
    void EatFood(int amount);
    int GetEatedFood() const { return inGameFoodEated.Get(); }
    void SetFoodTotal(int amount, int eated);
    void SetPlayTime(float time);
    float GetPlayTime() const { return inGameTimeNow.Get(); }
    void SetEndlessResultCoin(int amount);
    /// Also queues the coins.
    void SetResultCoin(int amount);
    int GetEarnedCoin() const { return inGameEarnedCoin.Get(); }

    int currentSnake = 0;
    bool isBestScore = false;
    bool isBestTime = false;
    /// The progress toward the next decoration before the last stage play was counted.
    float lastDecoProgress = 0;
    /// The rewards that the last flushed play unlocked.
    std::vector<int> newUnlockedReward;

    /// The model's share of an error report.
    Engine::Json Dump() const;

protected:
    void Init() override;

private:
    void InitStages();
    void SetScoreBest(int score);
    void SetTimeText(const char* name, float seconds);
    static void TouchPurchaseMark();

    Tavrin::SafeBool useSFX, useBGM, useVIBRATE;
    /// The authored volumes of the two categories, read before they are first muted.
    std::optional<float> sfxVolume, bgmVolume;

    Balance coin, ruby, itemTket, life;
    Tavrin::SafeBool noAds, endlessOpen;
    int snakeUnlockPrice = 0;

    Tavrin::SafeInt prize;
    Collection snakes, decos;

    std::map<int, StageInfo> stages;
    std::vector<int> clearStages;

    Tavrin::SafeInt scoreBest;
    Tavrin::SafeInt inGameScoreBest, inGameScore, inGameEarnedCoin, inGameFoodEated;
    Tavrin::SafeFloat inGameTimeNow;
};

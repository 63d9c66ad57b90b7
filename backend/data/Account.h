#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "backend/data/JsonFields.h"
#include "backend/data/Product.h"

namespace Backend {

struct Rules;

/// An account's latest run. It is kept after its end, so that a repeated request gets the answer that was lost.
struct Run {
    /// Counts the account's runs; 0 before the first.
    int number = 0;
    /// 0 for endless.
    int stage = 0;
    int season = 0;
    /// On `Call::runClock`.
    int64_t startedAt = 0;
    std::string seed;
    /// Started, and neither finished nor left.
    bool open = false;
    /// Nothing was heard of the run since its start, so the same start again is taken for a repeat.
    bool repeatable = false;
    int continues = 0;
    int livesBefore = 0;
    /// The digest of the request that finished it, and what that request earned.
    std::string finishDigest;
    Json outcome;
    /// What a video adds to those earnings.
    int bonusCoins = 0;
    bool bonusPaid = false;

    bool isEndless() const { return stage == 0; }

    bool operator==(const Run&) const = default;
    BACKEND_FIELDS(number, stage, season, startedAt, seed, open, repeatable, continues, livesBefore, finishDigest,
                   outcome, bonusCoins, bonusPaid)
};

/// The rewarded video that an account last asked for.
struct AdView {
    int pid = 0;
    std::string payload;
    bool watched = false;

    bool operator==(const AdView&) const = default;
    BACKEND_FIELDS(pid, payload, watched)
};

/// A request for a season's result that named itself, and the season that it was told of.
struct SeasonAsked {
    std::string digest;
    int season = 0;

    bool operator==(const SeasonAsked&) const = default;
    BACKEND_FIELDS(digest, season)
};

/// Everything that one player owns and has done, but for season scores. Times are Unix seconds, days are UTC.
struct Account {
    static constexpr int64_t FOR_GOOD = std::numeric_limits<int64_t>::max();

    // These three have columns of their own, for the ranking.
    int64_t id = 0;
    std::string name;
    std::string country;

    std::string wallet;
    int coins = 0;
    int rubies = 0;
    int lives = 0;
    int tickets = 0;
    /// When the wait for the next one began; 0 while none is awaited.
    int64_t livesSince = 0;
    int64_t ticketsSince = 0;
    int64_t adFreeUntil = 0;

    /// Without the 0 that everybody owns.
    std::vector<int> snakes;
    std::vector<int> decos;
    /// What the player wears, as the game last told; -1 until it has.
    int wornSnake = -1;
    int wornDeco = -1;
    /// The collections whose reward was paid, by `Good`.
    std::vector<int> collectionsPaid;
    /// Stage food gathered towards the next decoration.
    int decoFood = 0;

    /// Best times in milliseconds, from stage 1 to the last cleared.
    std::vector<int> stageTimes;
    int bestScore = 0;
    bool playedStage = false;
    bool playedEndless = false;

    int daysAttended = 0;
    int lastAttendedDay = 0;
    /// One id for each purchase of a limited product on `shoppingDay`.
    std::vector<int> boughtToday;
    int shoppingDay = 0;
    /// Digests of the latest paid requests that named themselves, oldest first: see `Call::IsRepeat`.
    std::vector<std::string> paidRequests;
    /// The latest requests for a season's result that named themselves, oldest first: the same again is told of the
    /// same season.
    std::vector<SeasonAsked> seasonsAsked;

    Run run;
    AdView ad;

    int lastCleared() const { return int(stageTimes.size()); }
    bool Owns(const Reward& collectible) const;
    /// The first of `products` whose snake or decoration is not owned; null once all are.
    const Product* FirstUnowned(const Products& products) const;

    /// Brings the refills and the daily limits up to `now`.
    void CatchUp(const Rules& rules, int64_t now);
    void Grant(const Reward& reward, int64_t now);
    /// Takes coins, rubies, lives or tickets. Throws `Refusal` when there are too few.
    void Spend(Good good, int amount);

    bool operator==(const Account&) const = default;
    BACKEND_FIELDS(wallet, coins, rubies, lives, tickets, livesSince, ticketsSince, adFreeUntil, snakes, decos,
                   wornSnake, wornDeco, collectionsPaid, decoFood, stageTimes, bestScore, playedStage, playedEndless,
                   daysAttended, lastAttendedDay, boughtToday, shoppingDay, paidRequests, seasonsAsked, run, ad)

private:
    int& Balance(Good good);
};

} // namespace Backend

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/server/products/DReward.h"
#include "platform/base/Json.h"

/// The player's standing in a season.
struct DSeasonStanding {
    DSeasonStanding() = default;
    explicit DSeasonStanding(const Engine::Json& object);

    int id = 0;
    std::string dates;
    int level = 0;
    int score = 0;
    int rank = 0;
};

/// The running season.
struct DSeason : DSeasonStanding {
    /// Whether the player takes part in it.
    bool isExist() const { return level > 0 || score > 0 || rank > 0; }

    void Refresh(const Engine::Json& object);
    Engine::Json ToJSON() const;
};

/// A finished season.
struct DSeasonResult : DSeasonStanding {
    DSeasonResult() = default;
    explicit DSeasonResult(const Engine::Json& object);

    std::optional<DReward> reward;
};

/// One row of the ranking.
struct DRank {
    DRank() = default;
    explicit DRank(const Engine::Json& object);

    /// Empty for anything but a list.
    static std::vector<DRank> ParseRanks(const Engine::Json& list);

    int rank = 0;
    int score = 0;
    std::string nick;
    std::string country;
    int level = 0;
    /// Whether this row is the player's.
    bool me = false;
    std::optional<DReward> reward;
};

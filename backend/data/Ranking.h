#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/Sqlite.h"

namespace Backend {

/// Each account's best endless score in each season. Of equal scores the earlier ranks higher, so no rank is shared.
///
/// A second table counts the players on each score. Finding a rank sums those counts, which takes as long with a
/// million players as with a thousand.
class Ranking {
public:
    /// All 0 for an account without a score.
    struct Standing {
        int score = 0;
        int rank = 0;
    };

    struct Row {
        int rank = 0;
        int score = 0;
        int64_t account = 0;
        std::string name;
        std::string country;
    };

    explicit Ranking(Engine::Sqlite::Database& db) : db(db) {}
    void CreateTables();

    /// Answers whether the score is the account's new best in that season.
    bool Submit(int season, int64_t account, int score);

    Standing StandingOf(int season, int64_t account);
    int Total(int season);
    std::vector<Row> Top(int season, int count);
    /// The account's row with up to `reach` rows on either side; none when it is not ranked.
    std::vector<Row> Around(int season, int64_t account, int reach);

    /// Among the account's seasons before `season`: the oldest whose result it has not seen, and the latest of all.
    std::optional<int> OldestUnsettled(int64_t account, int season);
    std::optional<int> Latest(int64_t account, int season);
    /// Marks a result as seen. True only the first time, which is when its reward is due.
    bool Settle(int season, int64_t account);

private:
    Engine::Sqlite::Database& db;
};

} // namespace Backend

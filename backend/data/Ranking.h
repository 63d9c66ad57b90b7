#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/Sqlite.h"

namespace Backend {

/// Each account's best endless score in each season. Of equal scores the earlier ranks higher, so no rank is shared.
///
/// Counts kept beside the entries find a rank in a few dozen rows, however many players are ranked and however many
/// share a score; they change with the entries, in the same transaction. A file without them gets them when opened.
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
    /// An entry's score, and when it reached that score: 1 for the first still there, and so on.
    struct Place {
        int score = 0;
        int64_t arrival = 0;
    };

    void Recount();
    std::optional<Place> PlaceOf(int season, int64_t account);
    /// Answers the arrival that the score's newest entry takes.
    int64_t Arrive(int season, int score);
    void Leave(int season, int score, int64_t arrival);
    /// How many players on the score are still there of its arrivals 1 to `arrival`.
    int64_t TiesBefore(int season, int score, int64_t arrival);
    /// How many players are on a higher score.
    int64_t Above(int season, int score);

    Engine::Sqlite::Database& db;
};

} // namespace Backend

#include "backend/data/Ranking.h"

#include <algorithm>

namespace Backend {
namespace {

// Seniority counts down among equal scores, so that one index, read backwards, is the whole order.
constexpr const char* RANKING_SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS entry (
        account INTEGER NOT NULL, season INTEGER NOT NULL, score INTEGER NOT NULL, seniority INTEGER NOT NULL,
        settled INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (account, season)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS entry_by_rank ON entry (season, score, seniority);
    CREATE TABLE IF NOT EXISTS tally (
        season INTEGER NOT NULL, score INTEGER NOT NULL, players INTEGER NOT NULL,
        PRIMARY KEY (season, score)) WITHOUT ROWID;
)";

const std::string SELECT_ROWS = "SELECT score, account, name, country FROM entry JOIN account ON id = account ";
const std::string OWN_PLACE = "(SELECT score, seniority FROM entry WHERE season = ?1 AND account = ?2)";

std::vector<Ranking::Row> ReadRows(Engine::Sqlite::Rows rows, int firstRank, int step) {
    std::vector<Ranking::Row> list;
    for (int rank = firstRank; rows.Next(); rank += step)
        list.push_back({rank, rows.Int(0), rows.Int64(1), rows.Text(2), rows.Text(3)});
    return list;
}

} // namespace

void Ranking::CreateTables() {
    db.Execute(RANKING_SCHEMA);
}

bool Ranking::Submit(int season, int64_t account, int score) {
    const int best =
        db.Value<int>("SELECT score FROM entry WHERE season = ? AND account = ?", season, account).value_or(0);
    if (score <= best) return false;
    db.Run(
        "REPLACE INTO entry (season, account, score, seniority) VALUES (?1, ?2, ?3, "
        "(SELECT ifnull(min(seniority), 0) - 1 FROM entry WHERE season = ?1 AND score = ?3))",
        season, account, score);
    db.Run("UPDATE tally SET players = players - 1 WHERE season = ? AND score = ?", season, best);
    db.Run("INSERT INTO tally VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET players = players + 1", season, score);
    return true;
}

Ranking::Standing Ranking::StandingOf(int season, int64_t account) {
    auto row = db.Query(
        "SELECT score, 1 + (SELECT ifnull(sum(players), 0) FROM tally WHERE season = ?1 AND score > own.score) + "
        "(SELECT count(*) FROM entry WHERE season = ?1 AND score = own.score AND seniority > own.seniority) "
        "FROM entry AS own WHERE season = ?1 AND account = ?2",
        season, account);
    return row.Next() ? Standing{row.Int(0), row.Int(1)} : Standing{};
}

int Ranking::Total(int season) {
    return db.Value<int>("SELECT sum(players) FROM tally WHERE season = ?", season).value_or(0);
}

std::vector<Ranking::Row> Ranking::Top(int season, int count) {
    return ReadRows(
        db.Query(SELECT_ROWS + "WHERE season = ? ORDER BY score DESC, seniority DESC LIMIT ?", season, count), 1, 1);
}

std::vector<Ranking::Row> Ranking::Around(int season, int64_t account, int reach) {
    const int rank = StandingOf(season, account).rank;
    const std::string beside = SELECT_ROWS + "WHERE season = ?1 AND (score, seniority) ";
    std::vector<Row> rows =
        ReadRows(db.Query(beside + "> " + OWN_PLACE + " ORDER BY score, seniority LIMIT ?3", season, account, reach),
                 rank - 1, -1);
    std::ranges::reverse(rows);
    const std::vector<Row> rest =
        ReadRows(db.Query(beside + "<= " + OWN_PLACE + " ORDER BY score DESC, seniority DESC LIMIT ?3", season, account,
                          reach + 1),
                 rank, 1);
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

std::optional<int> Ranking::OldestUnsettled(int64_t account, int season) {
    return db.Value<int>("SELECT min(season) FROM entry WHERE account = ? AND season < ? AND NOT settled", account,
                         season);
}

std::optional<int> Ranking::Latest(int64_t account, int season) {
    return db.Value<int>("SELECT max(season) FROM entry WHERE account = ? AND season < ?", account, season);
}

bool Ranking::Settle(int season, int64_t account) {
    return db.Run("UPDATE entry SET settled = 1 WHERE season = ? AND account = ? AND NOT settled", season, account) > 0;
}

} // namespace Backend

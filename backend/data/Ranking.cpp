#include "backend/data/Ranking.h"

#include <algorithm>
#include <array>
#include <map>

namespace Backend {
namespace {

// Seniority counts down among equal scores, so that one index, read backwards, is the whole order.
constexpr const char* RANKING_SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS entry (
        account INTEGER NOT NULL, season INTEGER NOT NULL, score INTEGER NOT NULL, seniority INTEGER NOT NULL,
        settled INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (account, season)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS entry_by_rank ON entry (season, score, seniority);
)";

// Two kinds of counts find a rank without reading the entries above it.
//
// `score_count` holds how many players are on each score (level 0), in each block of 16 scores (level 1), of 256
// (level 2), and so on: the 8 levels of 4 bits span every score. Those above a score are, on each level, in the blocks
// after the score's own block within the same parent: at most 15 rows a level.
//
// `tie_count` orders the players on one score by when they reached it. The n-th to arrive has the seniority -n, and
// node n of a binary indexed tree over those arrivals. Players leave, but n only grows until the score is empty, so
// each arrival adds the last node and the tree never has to be rebuilt.
constexpr const char* COUNT_SCHEMA = R"(
    CREATE TABLE score_count (
        season INTEGER NOT NULL, level INTEGER NOT NULL, block INTEGER NOT NULL, players INTEGER NOT NULL,
        PRIMARY KEY (season, level, block)) WITHOUT ROWID;
    CREATE TABLE tie_count (
        season INTEGER NOT NULL, score INTEGER NOT NULL, node INTEGER NOT NULL, players INTEGER NOT NULL,
        PRIMARY KEY (season, score, node)) WITHOUT ROWID;
)";

constexpr int TOP_LEVEL = 7;
/// The blocks that hold score ?2 in season ?1, from the score itself up.
const std::string SCORE_PATH =
    "WITH RECURSIVE path (level, block) AS (SELECT 0, ?2 UNION ALL SELECT level + 1, "
    "block >> 4 FROM path WHERE level < " +
    std::to_string(TOP_LEVEL) + ") ";
/// How many players are in season ?1 in the blocks from ?2 to ?3 on level 0, from ?4 to ?5 on level 1, and so on.
const std::string COUNT_ABOVE = [] {
    std::string sum = "SELECT 0";
    for (int level = 0; level <= TOP_LEVEL; ++level)
        sum += " + (SELECT ifnull(sum(players), 0) FROM score_count WHERE season = ?1 AND level = " +
               std::to_string(level) + " AND block BETWEEN ?" + std::to_string(2 + 2 * level) + " AND ?" +
               std::to_string(3 + 2 * level) + ")";
    return sum;
}();
/// A walk down the tree passes one node for each bit of the arrival it starts from.
constexpr size_t NODES_ON_A_WALK = 32;
/// The sum of the nodes ?3 to ?34 of the tree of score ?2 in season ?1.
const std::string COUNT_NODES = [] {
    std::string sum = "SELECT sum(players) FROM tie_count WHERE season = ?1 AND score = ?2 AND node IN (?3";
    for (size_t i = 1; i < NODES_ON_A_WALK; ++i) sum += ", ?" + std::to_string(3 + i);
    return sum + ")";
}();
/// The nodes that count arrival ?3, up to the last node ?4.
const std::string NODES_AFTER =
    "WITH RECURSIVE walk (node) AS (SELECT ?3 UNION ALL SELECT node + (node & -node) "
    "FROM walk WHERE node + (node & -node) <= ?4) ";

const std::string SELECT_ROWS = "SELECT score, account, name, country FROM entry JOIN account ON id = account ";
const std::string OWN_PLACE = "(SELECT score, seniority FROM entry WHERE season = ?1 AND account = ?2)";

int64_t LowestBit(int64_t n) {
    return n & -n;
}

std::vector<Ranking::Row> ReadRows(Engine::Sqlite::Rows rows, int firstRank, int step) {
    std::vector<Ranking::Row> list;
    for (int rank = firstRank; rows.Next(); rank += step)
        list.push_back({rank, rows.Int(0), rows.Int64(1), rows.Text(2), rows.Text(3)});
    return list;
}

} // namespace

void Ranking::CreateTables() {
    const bool isCounted = db.Value<int>("SELECT count(*) FROM sqlite_schema WHERE name = 'score_count'") > 0;
    db.Execute(RANKING_SCHEMA);
    if (isCounted) return;
    Engine::Sqlite::Transaction transaction(db);
    db.Execute(COUNT_SCHEMA);
    Recount();
    // The counts of an older version of this file, by score alone.
    db.Execute("DROP TABLE IF EXISTS tally");
    transaction.Commit();
}

void Ranking::Recount() {
    db.Run(
        "WITH RECURSIVE levels (level) AS (SELECT 0 UNION ALL SELECT level + 1 FROM levels WHERE level < ?) "
        "INSERT INTO score_count SELECT season, level, score >> (4 * level), count(*) FROM entry, levels "
        "GROUP BY 1, 2, 3",
        TOP_LEVEL);
    // Entries were written with the seniority of arrivals before any of these tables, which orders them alike.
    int season = 0;
    int score = 0;
    std::vector<int64_t> arrivals;
    const auto writeTree = [&] {
        std::map<int64_t, int> nodes;
        const int64_t last = arrivals.empty() ? 0 : arrivals.front();
        for (const int64_t arrival : arrivals)
            for (int64_t node = arrival; node > 0 && node <= last; node += LowestBit(node)) ++nodes[node];
        for (const auto& [node, players] : nodes)
            db.Run("INSERT INTO tie_count VALUES (?, ?, ?, ?)", season, score, node, players);
        arrivals.clear();
    };
    // The newest arrival on each score comes first.
    for (auto rows = db.Query("SELECT season, score, -seniority FROM entry ORDER BY season, score, seniority");
         rows.Next();) {
        if (rows.Int(0) != season || rows.Int(1) != score) writeTree();
        season = rows.Int(0);
        score = rows.Int(1);
        arrivals.push_back(rows.Int64(2));
    }
    writeTree();
}

std::optional<Ranking::Place> Ranking::PlaceOf(int season, int64_t account) {
    auto own = db.Query("SELECT score, seniority FROM entry WHERE season = ? AND account = ?", season, account);
    if (!own.Next()) return std::nullopt;
    return Place{own.Int(0), -own.Int64(1)};
}

bool Ranking::Submit(int season, int64_t account, int score) {
    const std::optional<Place> place = PlaceOf(season, account);
    if (score <= (place ? place->score : 0)) return false;
    if (place) Leave(season, place->score, place->arrival);
    const int64_t arrival = Arrive(season, score);
    db.Run("REPLACE INTO entry (season, account, score, seniority) VALUES (?, ?, ?, ?)", season, account, score,
           -arrival);
    return true;
}

int64_t Ranking::Arrive(int season, int score) {
    const int64_t arrival =
        1 +
        db.Value<int64_t>("SELECT max(node) FROM tie_count WHERE season = ? AND score = ?", season, score).value_or(0);
    const int64_t covered =
        1 + TiesBefore(season, score, arrival - 1) - TiesBefore(season, score, arrival - LowestBit(arrival));
    db.Run("INSERT INTO tie_count VALUES (?, ?, ?, ?)", season, score, arrival, covered);
    db.Run(SCORE_PATH +
               "INSERT INTO score_count SELECT ?1, level, block, 1 FROM path WHERE true "
               "ON CONFLICT DO UPDATE SET players = players + 1",
           season, score);
    return arrival;
}

void Ranking::Leave(int season, int score, int64_t arrival) {
    db.Run(SCORE_PATH + "UPDATE score_count SET players = players - 1 WHERE season = ?1 AND (level, block) IN path",
           season, score);
    const int left =
        db.Value<int>("SELECT players FROM score_count WHERE season = ? AND level = 0 AND block = ?", season, score)
            .value_or(0);
    if (left > 0) {
        const int64_t last =
            db.Value<int64_t>("SELECT max(node) FROM tie_count WHERE season = ? AND score = ?", season, score)
                .value_or(0);
        db.Run(NODES_AFTER +
                   "UPDATE tie_count SET players = players - 1 "
                   "WHERE season = ?1 AND score = ?2 AND node IN walk",
               season, score, arrival, last);
        return;
    }
    // The last one to leave takes the score's arrivals along, so that the next starts them again.
    db.Run("DELETE FROM tie_count WHERE season = ? AND score = ?", season, score);
    db.Run(SCORE_PATH + "DELETE FROM score_count WHERE season = ?1 AND (level, block) IN path AND players = 0", season,
           score);
}

int64_t Ranking::TiesBefore(int season, int score, int64_t arrival) {
    // Node 0 is never written, so it fills the places that the walk leaves over.
    std::array<int64_t, NODES_ON_A_WALK> nodes{};
    for (size_t i = 0; arrival > 0; ++i, arrival -= LowestBit(arrival)) nodes.at(i) = arrival;
    if (nodes[0] == 0) return 0;
    return std::apply([&](auto... node) { return db.Value<int64_t>(COUNT_NODES, season, score, node...); }, nodes)
        .value_or(0);
}

int64_t Ranking::Above(int season, int score) {
    std::array<int64_t, 2 * (TOP_LEVEL + 1)> bounds{};
    for (int level = 0; level <= TOP_LEVEL; ++level) {
        const int64_t block = int64_t(score) >> (4 * level);
        bounds[2 * level] = block + 1;
        bounds[2 * level + 1] = block | 15;
    }
    return std::apply([&](auto... bound) { return db.Value<int64_t>(COUNT_ABOVE, season, bound...); }, bounds)
        .value_or(0);
}

Ranking::Standing Ranking::StandingOf(int season, int64_t account) {
    const std::optional<Place> place = PlaceOf(season, account);
    if (!place) return {};
    const int64_t higher = Above(season, place->score) + TiesBefore(season, place->score, place->arrival - 1);
    return {place->score, int(1 + higher)};
}

int Ranking::Total(int season) {
    return db.Value<int>("SELECT sum(players) FROM score_count WHERE season = ? AND level = ?", season, TOP_LEVEL)
        .value_or(0);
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

#include <algorithm>

#include "backend/operations/Operations.h"

namespace Backend::Operations {
namespace {

constexpr int TOP_ROWS = 100;
constexpr int ROWS_EITHER_SIDE = 10;
/// The "mode" in which a result screen asks about the season that ended during its run.
constexpr int MODE_AFTER_RUN = 0;

std::optional<Reward> RewardForRank(const Rules& rules, int rank) {
    for (const Rules::Seasons::Tier& tier : rules.seasons.rewards)
        if (rank > 0 && rank <= tier.upToRank) return Reward{Good::ruby, tier.rubies};
    return std::nullopt;
}

Json RankRow(const Call& call, const Ranking::Row& row) {
    // Straight into room made first, which costs a fraction of building the object from a list of pairs.
    Json json = Json::object();
    Json::object_t& keys = json.get_ref<Json::object_t&>();
    keys.reserve(7);
    keys.emplace_back("r", row.rank);
    keys.emplace_back("s", row.score);
    keys.emplace_back("n", row.name);
    keys.emplace_back("c", row.country);
    keys.emplace_back("l", call.rules.Level(row.score));
    keys.emplace_back("m", int(row.account == call.account.id));
    if (const auto reward = RewardForRank(call.rules, row.rank)) keys.emplace_back("w", ToWire(*reward));
    return json;
}

Json RankRows(const Call& call, const std::vector<Ranking::Row>& rows) {
    Json list = Json::array();
    list.get_ref<Json::array_t&>().reserve(rows.size());
    for (const Ranking::Row& row : rows) list.push_back(RankRow(call, row));
    return list;
}

Json StandingRecord(Call& call, int season) {
    const auto [score, rank] = call.store.ranking.StandingOf(season, call.account.id);
    return {{"id", season},
            {"dates", call.calendar.Dates(season)},
            {"level", call.rules.Level(score)},
            {"score", score},
            {"rank", rank}};
}

int SeasonToReport(Call& call) {
    const Run& run = call.account.run;
    Ranking& ranking = call.store.ranking;
    if (call.params.Number("mode") == MODE_AFTER_RUN && run.number > 0 && run.season < call.season()) return run.season;
    if (const auto waiting = ranking.OldestUnsettled(call.account.id, call.season())) return *waiting;
    return ranking.Latest(call.account.id, call.season()).value_or(call.season() - 1);
}

/// The season to tell of. Asking settles a season, after which the next one would be told, so the same request sent
/// again after a lost reply is told of the season that it was told of before, whose result the player has not seen.
int SeasonToAnswer(Call& call) {
    const std::string digest = call.NamedDigest();
    if (digest.empty()) return SeasonToReport(call);
    std::vector<SeasonAsked>& asked = call.account.seasonsAsked;
    if (const auto before = std::ranges::find(asked, digest, &SeasonAsked::digest); before != asked.end())
        return before->season;
    const int season = SeasonToReport(call);
    RememberLatest(asked, {digest, season});
    return season;
}

} // namespace

Json Ranks(Call& call) {
    Ranking& ranking = call.store.ranking;
    const Account& account = call.account;
    const std::vector<Ranking::Row> around = ranking.Around(call.season(), account.id, ROWS_EITHER_SIDE);
    // The player's own row is among those around it, when it is ranked at all.
    const auto own = std::ranges::find(around, account.id, &Ranking::Row::account);
    const Ranking::Row me = {own == around.end() ? 0 : own->rank, own == around.end() ? 0 : own->score, account.id,
                             account.name, account.country};
    // Key by key into room made first: an object's keys live in one vector, whose growth would copy the lists.
    Json body = Json::object();
    body.get_ref<Json::object_t&>().reserve(4);
    body["total"] = ranking.Total(call.season());
    body["rankTop100"] = RankRows(call, ranking.Top(call.season(), TOP_ROWS));
    body["rankAround"] = RankRows(call, around);
    body["me"] = RankRow(call, me);
    return body;
}

Json SeasonResult(Call& call) {
    const int season = SeasonToAnswer(call);
    Json result = StandingRecord(call, season);
    const bool isDue = call.store.ranking.Settle(season, call.account.id);
    if (const auto reward = RewardForRank(call.rules, result["rank"].get<int>())) {
        if (isDue) call.Grant({*reward});
        result["reward"] = ToWire(*reward);
    }
    Json body = SeasonRecords(call);
    body["result"] = std::move(result);
    return body;
}

Json SeasonRecords(Call& call) {
    const bool isWaiting = call.store.ranking.OldestUnsettled(call.account.id, call.season()).has_value();
    return {{"season", StandingRecord(call, call.season())}, {"hasSeasonResult", int(isWaiting)}};
}

} // namespace Backend::Operations

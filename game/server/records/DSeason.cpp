/*
 * Reads season standings, finished seasons and ranking rows from replies. Refreshing the running
 * season also passes it on to `GameData`, so the two change together.
 */
#include "game/server/records/DSeason.h"

#include "game/model/GameData.h"
#include "game/server/ReplyFields.h"

using Engine::Json;
using namespace ReplyFields;

namespace {

// A missing key arrives here as null and gives no reward. An empty object does the same, where
// converting it would produce a reward with an amount of 0.
std::optional<DReward> RewardIfAny(const Json& object) {
    return object.is_object() && !object.empty() ? std::optional(DReward(object)) : std::nullopt;
}

} // namespace

DSeasonStanding::DSeasonStanding(const Json& object)
    : id(Int(object, "id")),
      dates(Text(object, "dates")),
      level(Int(object, "level")),
      score(Int(object, "score")),
      rank(Int(object, "rank")) {}

void DSeason::Refresh(const Json& object) {
    // The standing is parsed in full before the assignment, so a throw changes neither this record
    // nor `GameData`. `SetSeason` then receives the new values, without the rank.
    DSeasonStanding::operator=(DSeasonStanding(object));
    GameData::instance().SetSeason(id, dates, level, score);
}

Json DSeason::ToJSON() const {
    return {{"id", id}, {"dates", dates}, {"level", level}, {"score", score}, {"rank", rank}};
}

DSeasonResult::DSeasonResult(const Json& object)
    : DSeasonStanding(object), reward(RewardIfAny(Get(object, "reward"))) {}

DRank::DRank(const Json& object)
    : rank(Int(object, "r")),
      score(Int(object, "s")),
      nick(Text(object, "n")),
      country(Text(object, "c")),
      level(Int(object, "l")),
      me(Flag(object, "m")),
      reward(RewardIfAny(Get(object, "w"))) {}

std::vector<DRank> DRank::ParseRanks(const Json& list) {
    return ListOf<DRank>(list);
}

/*
 * Links achievement counters to what the player receives for them. Init builds the lookup from
 * reward to achievement, which GetAchieveStatus needs to report progress. After a round,
 * GetNewUnlocked turns fresh achievements into reward ids and hands out the snakes, while
 * GetUnlockedDecos lists all decorations unlocked so far.
 */
#include "game/model/progress/AchieveHelper.h"

#include <map>

#include "framework/services/achievements/AchieveControl.h"
#include "framework/services/achievements/AchieveSettings.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "platform/base/Config.h"
#include "platform/base/text/Format.h"

using Tavrin::Achievement::AchieveControl;
using Tavrin::Achievement::AchieveSettings;

namespace AchieveHelper {
namespace {

// Empty until Init has run. Until then each reward looks as if no achievement gave it.
std::map<int, int> rewardIdToSettingId;

} // namespace

std::string AchieveStatus::ToString() const {
    return Engine::Format("R:{0} , A:{1} , {2}/{3} ({4})", rewardId, achieveId, current, total, progress);
}

void Init() {
    // If two achievements give the same reward, the later id in this order is kept.
    for (int id : AchieveSettings::instance().ids())
        rewardIdToSettingId[AchieveSettings::instance()[id]->rewardId] = id;
}

AchieveStatus GetAchieveStatus(int rewardId) {
    const auto known = rewardIdToSettingId.find(rewardId);
    // The caller gets the reward id back with zeros elsewhere, so check achieveId before using the
    // total.
    if (known == rewardIdToSettingId.end()) return {.rewardId = rewardId};
    const auto& setting = *AchieveSettings::instance()[known->second];
    // 5 of 20 gives 0.25.
    const float progress = Engine::InverseLerp(0, float(setting.total()), float(setting.current()));
    return {rewardId, setting.id, setting.description, setting.current(), setting.total(), progress};
}

int GetScoreForNextPrize() {
    // The prizes are numbered from 1, so the last one is `prizeCount` itself.
    const int next = GameData::instance().GetPrize() + 1;
    // Prize numbers serve directly as reward ids here.
    return next <= GameSettings::instance().prizeCount ? GetAchieveStatus(next).total : -1;
}

float GetDecoProgress() {
    auto& counters = AchieveControl::instance();
    // The food needed depends on how many decorations were found already.
    const int needed = GameSettings::instance().GetFoodForDeco(counters.Get("deco_found", "", ""));
    // A need of 0 or less gives 0 and avoids a division by zero. 30 eaten of 20 needed gives 1.5.
    return needed > 0 ? float(counters.Get("food_count", "STAGE_FOOD", "")) / float(needed) : 0;
}

std::vector<int> GetRewards(const std::vector<int>& achieveIds) {
    std::vector<int> rewards;
    for (int id : achieveIds)
        if (const int reward = AchieveControl::instance().GetReward(id); reward > 0) rewards.push_back(reward);
    // Saves once after the loop, and also when the list is empty.
    AchieveControl::instance().Flush();
    return rewards;
}

std::vector<int> GetNewUnlocked() {
    std::vector<int> rewards = GetRewards(AchieveControl::instance().GetNewUnlockedAchieveIds());
    // Decorations are not stored here; they stay in the returned list for the caller.
    for (int reward : rewards)
        if (reward <= DECO_REWARD_BASE) GameData::instance().AddSnake(reward);
    return rewards;
}

std::vector<int> GetUnlockedDecos() {
    std::vector<int> decos;
    // Takes the base off again: reward 1003 is decoration 3, while 1000 is still a snake and is
    // left out.
    for (int reward : GetRewards(AchieveSettings::instance().GetUnlockedAchieveIds()))
        if (reward > DECO_REWARD_BASE) decos.push_back(reward - DECO_REWARD_BASE);
    return decos;
}

} // namespace AchieveHelper

std::vector<std::string> SocialAchieveKeys::ACHIEVE_PRIZE_KEYS() {
    return Engine::Config::Texts("ACHIEVE_PRIZE_KEYS");
}

std::string SocialAchieveKeys::LEADER_SCORE() {
    return Engine::Config::Text("LEADER_SCORE");
}

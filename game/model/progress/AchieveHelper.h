#pragma once

#include <array>
#include <string>
#include <vector>

/// Translates between the framework's achievements and the game's rewards.
/// A reward id up to `DECO_REWARD_BASE` is a snake's id; above it, that base plus a decoration's id.
namespace AchieveHelper {

inline constexpr int DECO_REWARD_BASE = 1000;

/// How far the player is from a reward.
struct AchieveStatus {
    int rewardId = 0;
    /// 0 when no achievement gives the reward.
    int achieveId = 0;
    std::string desc;
    int current = 0;
    int total = 0;
    /// From 0 to 1.
    float progress = 0;

    std::string ToString() const;
};

/// Call it once the counters are loaded.
void Init();

AchieveStatus GetAchieveStatus(int rewardId);
/// -1 when there is no next prize.
int GetScoreForNextPrize();
/// The stage food eaten, as a share of what the next decoration takes. It may pass 1.
float GetDecoProgress();

/// The rewards of those achievements that have one. Also saves the counters.
std::vector<int> GetRewards(const std::vector<int>& achieveIds);
/// The rewards unlocked since the last call. The snakes among them are added to the player's collection.
std::vector<int> GetNewUnlocked();
std::vector<int> GetUnlockedDecos();

} // namespace AchieveHelper

/// What the games service calls the prize achievements and the score leaderboard.
namespace SocialAchieveKeys {

inline constexpr std::array ACHIEVE_PRIZE_SCORES{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
/// From the configuration, in the order of the scores.
std::vector<std::string> ACHIEVE_PRIZE_KEYS();
std::string LEADER_SCORE();

} // namespace SocialAchieveKeys

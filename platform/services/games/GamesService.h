#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/services/Service.h"

namespace Engine {

class Texture;

struct UserProfile {
    std::string id;
    std::string userName;
    std::shared_ptr<Texture> image;
    bool isFriend = false;
};

struct LeaderboardScore {
    std::string userId;
    int rank = 0;
    int64_t value = 0;
};

/// Some ranks of a board's all-time, worldwide list.
struct LeaderboardPage {
    std::vector<LeaderboardScore> scores;
    std::optional<LeaderboardScore> localScore;
    uint32_t total = 0;
};

struct AchievementProgress {
    std::string id;
    double percent = 0;
    bool completed = false;
};

/// The platform's games service: who is playing, leaderboards and achievements. Answers come on the main thread.
class GamesService : public Service<GamesService> {
public:
    /// Whether a sign-in may ask the player anything.
    enum class Prompt { Allowed, Never };
    /// The ranks that are loaded when no others are named.
    static constexpr int DEFAULT_PAGE_LENGTH = 25;

    static std::unique_ptr<GamesService> MakeStandIn();

    virtual void Activate(bool debugLog) = 0;

    virtual void Authenticate(Delegate<void(bool)> onDone, Prompt prompt = Prompt::Allowed) = 0;
    virtual bool isAuthenticated() const = 0;
    /// Empty while nobody is authenticated.
    virtual UserProfile localUser() const = 0;

    /// A code with which an account service can learn who is playing; empty on failure. It is a secret.
    virtual void RequestServerAccessCode(bool forceRefresh, Delegate<void(const std::string& code)> onDone) = 0;
    /// The account service's side: whose code it is. A code works once.
    virtual std::optional<UserProfile> RedeemServerAccessCode(const std::string& code) = 0;

    /// Unknown users are left out.
    virtual void LoadUsers(std::vector<std::string> ids, Delegate<void(const std::vector<UserProfile>&)> onDone) = 0;

    virtual void ReportScore(const std::string& boardId, int64_t score, Delegate<void(bool)> onDone) = 0;
    /// Ranks count from 1. None on failure.
    virtual void LoadScores(const std::string& boardId, int firstRank, int count,
                            Delegate<void(const std::optional<LeaderboardPage>&)> onDone) = 0;
    virtual void ShowLeaderboards() = 0;

    virtual void ReportProgress(const std::string& achievementId, double percent, Delegate<void(bool)> onDone) = 0;
    virtual void LoadAchievements(Delegate<void(const std::vector<AchievementProgress>&)> onDone) = 0;
    virtual void ShowAchievements() = 0;
};

} // namespace Engine

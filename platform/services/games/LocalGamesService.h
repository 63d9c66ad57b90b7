#pragma once

#include <map>

#include "platform/services/Responder.h"
#include "platform/services/games/GamesService.h"

namespace Engine {

/// Stands in for a games service with profiles, scores and achievements that live in the preferences. Once the player
/// has agreed to a profile, later sign-ins ask nothing.
class LocalGamesService : public GamesService {
public:
    /// Asks the player whether to sign in with the profile of that name.
    using SignInFace = Delegate<void(const std::string& userName, Delegate<void(bool agreed)> onAnswer)>;

    void Activate(bool) override {}
    void Authenticate(Delegate<void(bool)> onDone, Prompt prompt = Prompt::Allowed) override;
    bool isAuthenticated() const override { return !userId.empty(); }
    UserProfile localUser() const override;

    void RequestServerAccessCode(bool forceRefresh, Delegate<void(const std::string&)> onDone) override;
    std::optional<UserProfile> RedeemServerAccessCode(const std::string& code) override;

    void LoadUsers(std::vector<std::string> ids, Delegate<void(const std::vector<UserProfile>&)> onDone) override;
    void ReportScore(const std::string& boardId, int64_t score, Delegate<void(bool)> onDone) override;
    void LoadScores(const std::string& boardId, int firstRank, int count,
                    Delegate<void(const std::optional<LeaderboardPage>&)> onDone) override;
    void ShowLeaderboards() override { leaderboardFace(); }

    void ReportProgress(const std::string& achievementId, double percent, Delegate<void(bool)> onDone) override;
    void LoadAchievements(Delegate<void(const std::vector<AchievementProgress>&)> onDone) override;
    void ShowAchievements() override { achievementsFace(); }

    /// Signs out and lets go of the profile, whose scores stay. The next sign-in makes a new one.
    void SwitchProfile();

    // The books themselves, without the wait. Scores and progress only ever rise.
    std::optional<UserProfile> FindUser(const std::string& id) const;
    LeaderboardPage Page(const std::string& boardId, int firstRank, int count) const;
    std::vector<AchievementProgress> achievements() const;
    void RecordScore(const std::string& boardId, int64_t score);
    void RecordProgress(const std::string& achievementId, double percent);

    /// Without one, the player agrees.
    SignInFace signInFace;
    Action leaderboardFace;
    Action achievementsFace;

    Responder signIns;
    /// Everything but signing in.
    Responder requests;

private:
    void AskToSignIn();
    void FinishSignIn(bool agreed, const std::string& newUserName);
    /// Answers false while nobody is signed in.
    void Request(Delegate<void(bool)> answer);

    std::string userId;
    /// The name offered until a profile is made with it.
    std::string offeredName;
    /// Those who wait for the question that is on screen.
    std::vector<Delegate<void(bool)>> waiting;
    /// From a code to its user.
    std::map<std::string, std::string> accessCodes;
};

} // namespace Engine

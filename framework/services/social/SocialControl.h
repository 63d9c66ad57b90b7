#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonMB.h"
#include "framework/runtime/tasks/Task.h"
#include "platform/services/games/GamesService.h"

namespace Tavrin {

/// Signs the player in to the games service, remembers across launches how that went, and offers the service's
/// leaderboards and achievements. Every callback may be empty.
class SocialControl : public SingletonMB<SocialControl> {
public:
    /// Offers the sign-in and sign-out, the views and the reloads of the sign-in state and the achievements as
    /// actions: "Check:true" forces the sign-in at start, and "Login:true" waits for the service without a time-out.
    void Describe(Engine::Fields& fields) override;

    static constexpr const char* SOCIAL_ACCESSED = "_SOCIAL_ACCESSED";
    static constexpr const char* SOCIAL_LOGGED_IN = "_SOCIAL_LOGGED_IN";
    static constexpr const char* SOCIAL_FIRST_LOGIN = "_SOCIAL_FIRST_LOGIN";

    struct UserRank {
        std::string uid;
        std::string name;
        std::shared_ptr<Engine::Texture> image;
        int rank = 0;
        /// Clamped to the range of an int.
        int score = 0;
        bool isFriend = false;
    };
    struct UserRanks {
        std::vector<UserRank> ranks;
        /// Its rank is -1 when the player is not on the board.
        UserRank me;
        uint32_t total = 0;
    };
    struct AchievementInfo {
        /// In percent.
        float progress = 0;
        bool completed = false;
    };

    using Callback = Engine::Delegate<void(bool)>;
    /// Hears none on failure.
    template <class T>
    using Loaded = Engine::Delegate<void(const std::optional<T>&)>;
    using Scores = std::vector<Engine::LeaderboardScore>;

    bool isFirstAccess() const;
    bool isLogInSuccessed() const;
    bool isFirstLogin() const;
    bool canUse() const { return isInitialized && isLoggedIn; }
    /// The code of the login platform: "7" when signed in, else "99".
    std::string type() const;
    /// While signed out, the advertising id and a nickname made from it.
    std::string userId() const;
    std::string userName() const;

    /// Lets a screen show that the next sign-in is running. The handles are called once, and only in this scene.
    void RegistLoginHandle(Engine::Action onStartLogin, Callback onFinishLogin);
    void ClearLoginHandle();

    /// The sign-in at start. It is tried on the first launch and after a successful sign-in, and asks the player
    /// nothing unless it is forced.
    void Check(Callback callback, bool forceRetry = false);
    /// Gives up after 13 seconds unless `ignoreTimeout`. A second call takes the place of the first one's callback.
    void Login(Callback callback, bool ignoreTimeout = false);
    /// The service's own sign-in stays in force.
    void Logout(Callback callback = nullptr);
    void UpdateLoginState();

    /// These sign in first when they must.
    void ShowLeaderboard(Callback callback = nullptr);
    void ShowAchievements(Callback callback = nullptr);

    void SetScore(const std::string& id, int score, Callback callback = nullptr);
    void LoadAchievements();
    /// `current` is in percent. Progress that the service already knows of is not sent again.
    void SetAchievement(const std::string& id, float current, Callback callback = nullptr);
    void LoadProfile(const std::string& uid, Loaded<Engine::UserProfile> callback);

    /// A page of a board, with each user once.
    void LoadScores(const std::string& id, int rankFrom, int rankLength, Loaded<UserRanks> callback);
    /// The board's first page, as the service gives it or with the users' names.
    void LoadScores(const std::string& id, Loaded<Scores> callback);
    void LoadScores(const std::string& id, Loaded<std::vector<UserRank>> callback);

protected:
    void OnCreate() override;

private:
    using Prompt = Engine::GamesService::Prompt;

    void SignIn(Callback callback, bool ignoreTimeout, Prompt prompt);
    void OnAuthenticated(bool success);
    void ShowView(void (Engine::GamesService::*show)(), Callback callback);
    std::vector<std::string> UncachedUsers(const Scores& scores) const;
    void CacheProfiles(std::vector<std::string> ids, Engine::Action onDone);
    UserRank MakeRank(const Engine::LeaderboardScore& score) const;
    UserRanks MakeRanks(const Engine::LeaderboardPage& page) const;

    std::string sceneName;
    Engine::Action onStartLogin;
    Callback onFinishLogin;
    bool isInitialized = false;
    bool isLoggedIn = false;
    Task checkTimeout;
    std::map<std::string, Engine::UserProfile> userProfiles;
    std::map<std::string, AchievementInfo> syncedAchievements;
    Callback onLoginCallback;
};

} // namespace Tavrin

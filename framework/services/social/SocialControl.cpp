#include "framework/services/social/SocialControl.h"

#include <algorithm>
#include <limits>
#include <set>

#include "framework/runtime/tasks/TaskUtil.h"
#include "framework/storage/convert/ConvertUtil.h"
#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "platform/assets/Fields.h"

namespace Tavrin {
namespace {

using Engine::GamesService;
using Engine::LeaderboardPage;
using Engine::UserProfile;

constexpr float LOGIN_TIMEOUT = 13;
constexpr size_t SHORTEST_NICK_SOURCE = 4;

int NarrowScore(int64_t value) {
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void SocialControl::Describe(Engine::Fields& fields) {
    using Engine::Fields;
    fields.AddAction("Check", Fields::NamedAction(this, [this](const std::string& forceRetry) {
                         Check(nullptr, forceRetry == "true");
                     }));
    fields.AddAction("Login", Fields::NamedAction(this, [this](const std::string& ignoreTimeout) {
                         Login(nullptr, ignoreTimeout == "true");
                     }));
    fields.AddAction("ClearLoginHandle", {this, &SocialControl::ClearLoginHandle});
    fields.AddAction("ShowLeaderboard", {this, [this] { ShowLeaderboard(); }});
    fields.AddAction("ShowAchievements", {this, [this] { ShowAchievements(); }});
    fields.AddAction("Logout", {this, [this] { Logout(); }});
    fields.AddAction("UpdateLoginState", {this, &SocialControl::UpdateLoginState});
    fields.AddAction("LoadAchievements", {this, &SocialControl::LoadAchievements});
}

void SocialControl::OnCreate() {
    if (!isInitialized) GamesService::current().Activate(/*debugLog=*/true);
    isInitialized = true;
    UpdateLoginState();
}

bool SocialControl::isFirstAccess() const {
    return EncryptedPlayerPrefs::GetInt(SOCIAL_ACCESSED, 0) != 1;
}

bool SocialControl::isLogInSuccessed() const {
    return EncryptedPlayerPrefs::GetInt(SOCIAL_LOGGED_IN, 0) == 1;
}

bool SocialControl::isFirstLogin() const {
    return EncryptedPlayerPrefs::GetInt(SOCIAL_FIRST_LOGIN, 0) == 1;
}

std::string SocialControl::type() const {
    return canUse() ? "7" : "99";
}

std::string SocialControl::userId() const {
    return canUse() ? GamesService::current().localUser().id : DeviceUtil::GetAdvertisingIdentifier();
}

std::string SocialControl::userName() const {
    if (std::string name = GamesService::current().localUser().userName; canUse() && !name.empty()) return name;
    const std::string id = userId();
    return id.size() < SHORTEST_NICK_SOURCE ? "User#" + id : ConvertUtil::CreateNick(id);
}

void SocialControl::RegistLoginHandle(Engine::Action onStart, Callback onFinish) {
    UINavigationController::onSceneChangeRequested().Add({this, &SocialControl::ClearLoginHandle});
    sceneName = Engine::Scene::name();
    onStartLogin = std::move(onStart);
    onFinishLogin = std::move(onFinish);
}

void SocialControl::ClearLoginHandle() {
    sceneName.clear();
    onStartLogin = nullptr;
    onFinishLogin = nullptr;
}

void SocialControl::Check(Callback callback, bool forceRetry) {
    if (isFirstAccess()) {
        EncryptedPlayerPrefs::SetInt(SOCIAL_ACCESSED, 1);
    } else if (!isLogInSuccessed() && !forceRetry) {
        ClearLoginHandle();
        return callback(isLoggedIn);
    }
    SignIn(std::move(callback), false, forceRetry ? Prompt::Allowed : Prompt::Never);
}

void SocialControl::Login(Callback callback, bool ignoreTimeout) {
    SignIn(std::move(callback), ignoreTimeout, Prompt::Allowed);
}

void SocialControl::SignIn(Callback callback, bool ignoreTimeout, Prompt prompt) {
    if (isLoggedIn) {
        ClearLoginHandle();
        return callback(true);
    }
    checkTimeout.Stop();
    if (!ignoreTimeout)
        checkTimeout = TaskUtil::DelayCall(LOGIN_TIMEOUT, {this, [this] { OnAuthenticated(false); }}, true);
    if (sceneName == Engine::Scene::name()) onStartLogin();

    const auto authenticate = [this, callback, prompt](const std::string&) {
        onLoginCallback = callback;
        const Callback onAnswer{this, &SocialControl::OnAuthenticated};
        if (!Engine::Log::Guard([&] { GamesService::current().Authenticate(onAnswer, prompt); })) onAnswer(false);
    };
    DeviceUtil::RequestAdvertisingIdentifier({this, authenticate}, false);
}

void SocialControl::OnAuthenticated(bool success) {
    std::exchange(checkTimeout, {}).Stop();
    UpdateLoginState();
    EncryptedPlayerPrefs::SetInt(SOCIAL_LOGGED_IN, isLoggedIn);
    if (const int results = EncryptedPlayerPrefs::GetInt(SOCIAL_FIRST_LOGIN, 0); results <= 1)
        EncryptedPlayerPrefs::SetInt(SOCIAL_FIRST_LOGIN, results + 1);

    const bool signedIn = success && isLoggedIn;
    if (sceneName == Engine::Scene::name()) onFinishLogin(signedIn);
    ClearLoginHandle();
    std::exchange(onLoginCallback, nullptr)(signedIn);
}

void SocialControl::Logout(Callback callback) {
    EncryptedPlayerPrefs::SetInt(SOCIAL_LOGGED_IN, 0);
    isLoggedIn = false;
    callback(true);
}

void SocialControl::UpdateLoginState() {
    isLoggedIn = GamesService::current().isAuthenticated();
}

void SocialControl::ShowLeaderboard(Callback callback) {
    ShowView(&GamesService::ShowLeaderboards, std::move(callback));
}

void SocialControl::ShowAchievements(Callback callback) {
    ShowView(&GamesService::ShowAchievements, std::move(callback));
}

void SocialControl::ShowView(void (GamesService::*show)(), Callback callback) {
    const auto open = [show, callback](bool signedIn) {
        callback(signedIn && Engine::Log::Guard([&] { (GamesService::current().*show)(); }));
    };
    if (canUse())
        open(true);
    else
        Login(open);
}

void SocialControl::SetScore(const std::string& id, int score, Callback callback) {
    const auto report = [&] { GamesService::current().ReportScore(id, score, callback); };
    if (!canUse() || id.empty() || !Engine::Log::Guard(report)) callback(false);
}

void SocialControl::LoadAchievements() {
    const auto keep = [this](const std::vector<Engine::AchievementProgress>& achievements) {
        syncedAchievements.clear();
        for (const auto& loaded : achievements)
            syncedAchievements[loaded.id] = {float(loaded.percent), loaded.completed};
    };
    Engine::Log::Guard([&] { GamesService::current().LoadAchievements({this, keep}); });
}

void SocialControl::SetAchievement(const std::string& id, float current, Callback callback) {
    if (!canUse() || id.empty()) return callback(false);
    const auto synced = syncedAchievements.find(id);
    if (synced != syncedAchievements.end() && (synced->second.completed || synced->second.progress >= current))
        return callback(true);

    const auto onReported = [this, id, current, callback](bool success) {
        if (success) syncedAchievements[id] = {current, current == 100};
        callback(success);
    };
    if (!Engine::Log::Guard([&] { GamesService::current().ReportProgress(id, current, {this, onReported}); }))
        callback(false);
}

void SocialControl::LoadProfile(const std::string& uid, Loaded<UserProfile> callback) {
    const auto answer = [this, uid, callback] {
        callback(userProfiles.contains(uid) ? std::optional(userProfiles.at(uid)) : std::nullopt);
    };
    if (userProfiles.contains(uid) || !canUse())
        answer();
    else
        CacheProfiles({uid}, answer);
}

void SocialControl::LoadScores(const std::string& id, int rankFrom, int rankLength, Loaded<UserRanks> callback) {
    if (!canUse() || id.empty()) return callback(std::nullopt);
    const auto onLoaded = [this, callback](const std::optional<LeaderboardPage>& page) {
        if (!page) return callback(std::nullopt);
        const auto answer = [this, page, callback] { callback(MakeRanks(*page)); };
        if (auto strangers = UncachedUsers(page->scores); strangers.empty())
            answer();
        else
            CacheProfiles(std::move(strangers), answer);
    };
    GamesService::current().LoadScores(id, rankFrom, rankLength, {this, onLoaded});
}

void SocialControl::LoadScores(const std::string& id, Loaded<Scores> callback) {
    if (!canUse() || id.empty()) return callback(std::nullopt);
    const auto onLoaded = [this, callback](const std::optional<LeaderboardPage>& page) {
        if (!page) return callback(std::nullopt);
        CacheProfiles(UncachedUsers(page->scores), [page, callback] { callback(page->scores); });
    };
    GamesService::current().LoadScores(id, 1, GamesService::DEFAULT_PAGE_LENGTH, {this, onLoaded});
}

void SocialControl::LoadScores(const std::string& id, Loaded<std::vector<UserRank>> callback) {
    const auto addNames = [this, callback](const std::optional<Scores>& scores) {
        if (!scores || scores->empty()) return callback(std::nullopt);
        std::vector<UserRank> ranks;
        for (const auto& score : *scores) ranks.push_back(MakeRank(score));
        callback(ranks);
    };
    LoadScores(id, Loaded<Scores>(addNames));
}

std::vector<std::string> SocialControl::UncachedUsers(const Scores& scores) const {
    std::vector<std::string> ids;
    for (const auto& score : scores)
        if (!userProfiles.contains(score.userId)) ids.push_back(score.userId);
    return ids;
}

void SocialControl::CacheProfiles(std::vector<std::string> ids, Engine::Action onDone) {
    const auto keep = [this, onDone](const std::vector<UserProfile>& profiles) {
        for (const UserProfile& profile : profiles) userProfiles[profile.id] = profile;
        onDone();
    };
    GamesService::current().LoadUsers(std::move(ids), {this, keep});
}

SocialControl::UserRank SocialControl::MakeRank(const Engine::LeaderboardScore& score) const {
    const auto cached = userProfiles.find(score.userId);
    const UserProfile profile = cached != userProfiles.end() ? cached->second : UserProfile{.userName = score.userId};
    return {score.userId, profile.userName, profile.image, score.rank, NarrowScore(score.value), profile.isFriend};
}

SocialControl::UserRanks SocialControl::MakeRanks(const LeaderboardPage& page) const {
    UserRanks result{.me = {.uid = userId(), .rank = -1}, .total = page.total};
    if (const auto& own = page.localScore)
        result.me = {.uid = own->userId, .name = userName(), .rank = own->rank, .score = NarrowScore(own->value)};
    std::set<std::string> seen;
    for (const auto& score : page.scores)
        if (seen.insert(score.userId).second) result.ranks.push_back(MakeRank(score));
    return result;
}

} // namespace Tavrin

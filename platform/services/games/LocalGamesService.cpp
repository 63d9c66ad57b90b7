/*
 * Keeps names, scores and achievement progress in stored records, looked up by user id. Calls that
 * answer a delegate go through a Responder: signing in through signIns, the others through
 * Request, which also fails while nobody is signed in. FindUser, Page, achievements and the Record
 * methods work on the records at once, and the reporting and loading calls wrap them. A stored
 * sign-in is picked up only in Authenticate, so userId is empty until that has been called.
 */
#include "platform/services/games/LocalGamesService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/Random.h"
#include "platform/io/Preferences.h"
#include "platform/services/StoredRecord.h"

namespace Engine {
namespace {

/// The signed-in user's id, under "id".
constexpr const char* SIGNED_IN_KEY = "_LOCAL_GAMES_SIGNED_IN";
/// Where an older version kept that id, as plain text in the preferences.
constexpr const char* OLD_PROFILE_KEY = "_LOCAL_GAMES_PROFILE";
/// From a user's id to their name.
constexpr const char* NAMES_KEY = "_LOCAL_GAMES_NAMES";

/// From a user's id to their best score.
std::string BoardKey(const std::string& boardId) {
    return "_LOCAL_GAMES_BOARD_" + boardId;
}

/// From an achievement's id to its percentage.
std::string ProgressKey(const std::string& userId) {
    return "_LOCAL_GAMES_PROGRESS_" + userId;
}

template <class Number>
void RaiseEntry(const std::string& key, const std::string& name, Number value) {
    Json record = StoredRecord::Read(key);
    // An unknown name yields a null entry here, which is not a number and so gets replaced. With
    // 120 stored, a value of 80 returns early without a write, and 150 goes on to replace it.
    if (record[name].is_number() && record[name].get<Number>() >= value) return;
    record[name] = value;
    StoredRecord::Write(key, record);
}

// The old key counts only if the record holds no string id. Authenticate still checks the result
// against the stored names.
std::string SignedInUserId() {
    const Json id = StoredRecord::Read(SIGNED_IN_KEY, StoredRecord::Copies::Three)["id"];
    return id.is_string() ? id.get<std::string>() : Preferences::GetString(OLD_PROFILE_KEY);
}

std::string InventUserName() {
    static constexpr const char* TEMPERS[] = {"Brave", "Calm", "Clever", "Jolly", "Lucky", "Merry", "Swift", "Sunny"};
    static constexpr const char* ANIMALS[] = {"Badger", "Finch", "Gecko", "Heron", "Lynx", "Newt", "Otter", "Wren"};
    const std::string temper = TEMPERS[Random::Range(0, int(std::size(TEMPERS)))];
    const std::string animal = ANIMALS[Random::Range(0, int(std::size(ANIMALS)))];
    return temper + animal + std::to_string(Random::Range(10, 100));
}

} // namespace

std::unique_ptr<GamesService> GamesService::MakeStandIn() {
    return std::make_unique<LocalGamesService>();
}

// Tries the stored profile first, so a returning player is not asked. With Prompt::Never the
// answer is simply whether that worked. Callers who come while the question is open join the
// waiting list; only the first one opens it, and FinishSignIn answers them all.
void LocalGamesService::Authenticate(Delegate<void(bool)> onDone, Prompt prompt) {
    signIns.Reply([this, onDone, prompt](bool reached) {
        if (!reached) return onDone(false);
        if (const auto known = FindUser(SignedInUserId())) userId = known->id;
        if (isAuthenticated() || prompt == Prompt::Never) return onDone(isAuthenticated());
        // Must come before asking: without a face, AskToSignIn finishes at once and answers those
        // already in the list.
        waiting.push_back(onDone);
        if (waiting.size() == 1) AskToSignIn();
    });
}

void LocalGamesService::AskToSignIn() {
    // A device has one profile to offer: turning it down does not make it another player.
    if (offeredName.empty()) offeredName = InventUserName();
    // A copy, because FinishSignIn takes the name by reference and clears offeredName before
    // storing it.
    const std::string userName = offeredName;
    if (!signInFace) return FinishSignIn(true, userName);
    signInFace(userName, {this, [this, userName](bool agreed) { FinishSignIn(agreed, userName); }});
}

void LocalGamesService::FinishSignIn(bool agreed, const std::string& newUserName) {
    if (agreed) {
        offeredName.clear();
        userId = StoredRecord::NewId();
        Json names = StoredRecord::Read(NAMES_KEY, StoredRecord::Copies::Three);
        names[userId] = newUserName;
        // Without these, the account tied to the profile could not be found again.
        StoredRecord::Write(NAMES_KEY, names, StoredRecord::Copies::Three);
        // Written after the name, so that an interruption between the two leaves no signed-in id
        // without a name, which Authenticate would not accept.
        StoredRecord::Write(SIGNED_IN_KEY, {{"id", userId}}, StoredRecord::Copies::Three);
    }
    // The list is emptied before the callbacks run, so one that calls Authenticate again does not
    // change the vector being looped over. After a refusal, that call can open the question anew.
    for (const auto& onDone : std::exchange(waiting, {})) onDone(agreed);
}

// Both keys have to go: with only the first deleted, SignedInUserId would fall back to the old one
// and could bring a profile back. The names record stays, so the scores left behind can still be
// shown with a name.
void LocalGamesService::SwitchProfile() {
    userId.clear();
    StoredRecord::Delete(SIGNED_IN_KEY);
    Preferences::DeleteKey(OLD_PROFILE_KEY);
}

UserProfile LocalGamesService::localUser() const {
    return FindUser(userId).value_or(UserProfile{});
}

std::optional<UserProfile> LocalGamesService::FindUser(const std::string& id) const {
    const Json name = StoredRecord::Read(NAMES_KEY, StoredRecord::Copies::Three)[id];
    if (!name.is_string()) return std::nullopt;
    return UserProfile{id, name.get<std::string>()};
}

void LocalGamesService::Request(Delegate<void(bool)> answer) {
    // Whether someone is signed in is checked when the reply comes, not when the request is made.
    requests.Reply([this, answer](bool succeeded) { answer(succeeded && isAuthenticated()); });
}

void LocalGamesService::RequestServerAccessCode(bool forceRefresh, Delegate<void(const std::string&)> onDone) {
    Request([this, forceRefresh, onDone](bool succeeded) {
        if (!succeeded) return onDone("");
        // A forced refresh voids the codes handed out before; otherwise they stay valid beside the
        // new one.
        if (forceRefresh) accessCodes.clear();
        const std::string code = StoredRecord::NewId();
        accessCodes[code] = userId;
        onDone(code);
    });
}

std::optional<UserProfile> LocalGamesService::RedeemServerAccessCode(const std::string& code) {
    // Taking the entry out while reading it makes a code work once. Codes are held in memory only,
    // so they do not outlast this object.
    const auto entry = accessCodes.extract(code);
    return entry ? FindUser(entry.mapped()) : std::nullopt;
}

void LocalGamesService::LoadUsers(std::vector<std::string> ids,
                                  Delegate<void(const std::vector<UserProfile>&)> onDone) {
    Request([this, ids, onDone](bool succeeded) {
        // Stays empty on failure; onDone is called either way.
        std::vector<UserProfile> users;
        for (const std::string& id : ids)
            if (const auto user = FindUser(id); user && succeeded) users.push_back(*user);
        onDone(users);
    });
}

void LocalGamesService::ReportScore(const std::string& boardId, int64_t score, Delegate<void(bool)> onDone) {
    Request([this, boardId, score, onDone](bool succeeded) {
        if (succeeded) RecordScore(boardId, score);
        onDone(succeeded);
    });
}

void LocalGamesService::RecordScore(const std::string& boardId, int64_t score) {
    if (isAuthenticated()) RaiseEntry(BoardKey(boardId), userId, score);
}

void LocalGamesService::LoadScores(const std::string& boardId, int firstRank, int count,
                                   Delegate<void(const std::optional<LeaderboardPage>&)> onDone) {
    Request([this, boardId, firstRank, count, onDone](bool succeeded) {
        onDone(succeeded ? std::optional(Page(boardId, firstRank, count)) : std::nullopt);
    });
}

// Sorts and numbers the whole board, then keeps a window of it: firstRank 3 and count 2 give ranks
// 3 and 4. The total and the local score cover the whole board, even outside that window.
LeaderboardPage LocalGamesService::Page(const std::string& boardId, int firstRank, int count) const {
    std::vector<LeaderboardScore> all;
    const Json board = StoredRecord::Read(BoardKey(boardId));
    for (const auto& [id, value] : board.items())
        if (value.is_number()) all.push_back({id, 0, value.get<int64_t>()});
    // Equal scores keep the record's order and still get ranks of their own: 90, 70, 70 become 1,
    // 2, 3.
    std::ranges::stable_sort(all, std::greater{}, &LeaderboardScore::value);

    LeaderboardPage page;
    for (LeaderboardScore& score : all) {
        score.rank = int(++page.total);
        if (score.userId == userId) page.localScore = score;
        if (score.rank >= firstRank && std::ssize(page.scores) < count) page.scores.push_back(score);
    }
    return page;
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent, Delegate<void(bool)> onDone) {
    Request([this, achievementId, percent, onDone](bool succeeded) {
        if (succeeded) RecordProgress(achievementId, percent);
        onDone(succeeded);
    });
}

void LocalGamesService::RecordProgress(const std::string& achievementId, double percent) {
    // Cut to the range before the comparison, so that progress recorded here tops out at exactly
    // 100, the mark at which achievements() reports completion.
    if (isAuthenticated()) RaiseEntry(ProgressKey(userId), achievementId, std::clamp(percent, 0.0, 100.0));
}

void LocalGamesService::LoadAchievements(Delegate<void(const std::vector<AchievementProgress>&)> onDone) {
    Request(
        [this, onDone](bool succeeded) { onDone(succeeded ? achievements() : std::vector<AchievementProgress>{}); });
}

// Lists just the achievements that have a record. Completion is worked out from the percentage and
// not stored: 99.9 is still open, 100 is done.
std::vector<AchievementProgress> LocalGamesService::achievements() const {
    std::vector<AchievementProgress> list;
    const Json progress = StoredRecord::Read(ProgressKey(userId));
    for (const auto& [id, percent] : progress.items())
        if (percent.is_number()) list.push_back({id, percent.get<double>(), percent.get<double>() >= 100});
    return list;
}

} // namespace Engine

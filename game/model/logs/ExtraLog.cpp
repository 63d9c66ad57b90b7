/*
 * Builds one growing text of coded entries. The public methods pick a code and the details, and
 * `Add` formats them and puts them at the end. Each entry starts with the number of events that
 * the play log holds at that moment, which places it among those events. The counters are kept
 * beside the text and are reset together with it.
 */
#include "game/model/logs/ExtraLog.h"

#include "game/model/logs/PlayLog.h"
#include "game/server/PlayState.h"
#include "platform/base/text/DateTime.h"
#include "platform/base/text/Format.h"
#include "platform/scene/Time.h"

// Commas part the details, so numbers are written with a point whatever the locale.
using Engine::ToInvariantText;

// `Add("C", 0, 5)` after 12 play events appends "12:C:0,5", with "|" in front unless it is the
// first entry.
template <class... Details>
void ExtraLog::Add(const char* code, const Details&... details) {
    if (!actions.empty()) actions += '|';
    actions += GameService::PLAY_LOG().ToString() + ':' + code;
    // The exchange yields ':' before the first detail and leaves ',' for those that follow.
    char separator = ':';
    ((actions += std::exchange(separator, ',') + ToInvariantText(details)), ...);
}

// Two clocks follow the state: the engine's real time in seconds with one decimal, and the UTC
// date and time.
void ExtraLog::AddWithTime(const char* code, int state) {
    Add(code, state, ToInvariantText(float(Engine::Time::realNow()), "0.0"),
        Engine::DateTime::UtcNow().ToString("yyyyMMddHHmmss"));
}

void ExtraLog::Reset() {
    actions.clear();
    // Without this, the merge numbers and the best combo of the last play would run on into the
    // next.
    for (Tavrin::SafeInt* counter : {&earnedCoin, &comboMax, &mergeCount}) counter->Reset(0);
}

void ExtraLog::AppPause() {
    AddWithTime(ACT_APP_PAUSE, 0);
}

void ExtraLog::AppResume(int state) {
    AddWithTime(ACT_APP_RESUME, state);
}

void ExtraLog::OpenThemeShop(int themeId, int total) {
    Add(ACT_OPEN_THEMESHOP, themeId, total);
}

void ExtraLog::CloseThemeShop(int themeId, int total) {
    Add(ACT_CLOSE_THEMESHOP, themeId, total);
}

void ExtraLog::OpenCoinShop(int total) {
    Add(ACT_OPEN_COINSHOP, total);
}

void ExtraLog::CloseCoinShop(int total) {
    Add(ACT_CLOSE_COINSHOP, total);
}

void ExtraLog::RecordBoard(const std::string& seed, const std::string& board) {
    Add(ACT_BOARD, seed, board);
}

void ExtraLog::UseShuffle(const std::string& board) {
    Add(ACT_USE_SHUFFLE, board);
}

void ExtraLog::UserLevelUp(int current, int next) {
    Add(ACT_USER_LEVELUP, current, next);
}

void ExtraLog::ClaimRewardUnit(int unit, int state) {
    Add(ACT_REWARD_UNIT, unit, state);
}

void ExtraLog::DebugScore(int amount) {
    Add(ACT_DEBUG_SCORE, amount);
}

void ExtraLog::DebugMerge(int amount) {
    Add(ACT_DEBUG_MERGE, amount);
}

void ExtraLog::DebugCombo(int amount) {
    Add(ACT_DEBUG_COMBO, amount);
}

void ExtraLog::Combo(int amount) {
    // The merge number is written before it is raised, so the first combo of a play is number 0.
    Add(ACT_COMBO, mergeCount.Get(), amount);
    mergeCount.Incr(1);
    comboMax.Reset(std::max(comboMax.Get(), amount));
}

void ExtraLog::GameOver(int goal) {
    Add(ACT_GAME_OVER, goal);
}

void ExtraLog::GameContinue(int goal) {
    Add(ACT_GAME_CONTINUE, goal);
}

void ExtraLog::GameClear(int goal, const std::string& board) {
    Add(ACT_GAME_CLEAR, goal, board);
}

#pragma once

#include <string>
#include <vector>

#include "framework/storage/prefs/SafeValues.h"

/// What happened during a play outside the field, as text. Each entry is "<events in the play log>:<code>:<details>".
class ExtraLog {
public:
    // clang-format off
    static constexpr const char
        *ACT_APP_PAUSE = "AX", *ACT_APP_RESUME = "AO", *ACT_OPEN_THEMESHOP = "TO", *ACT_CLOSE_THEMESHOP = "TX",
        *ACT_OPEN_COINSHOP = "CO", *ACT_CLOSE_COINSHOP = "CX", *ACT_BOARD = "D", *ACT_USE_BOMB = "B",
        *ACT_USE_SHUFFLE = "S", *ACT_USER_LEVELUP = "L", *ACT_REWARD_UNIT = "U", *ACT_DEBUG_SCORE = "ds",
        *ACT_DEBUG_MERGE = "dm", *ACT_DEBUG_COMBO = "dc", *ACT_COMBO = "C", *ACT_SPAWN_EXTRA_UNIT = "E",
        *ACT_HIT_COIN = "G", *ACT_GAME_OVER = "X", *ACT_GAME_CONTINUE = "R", *ACT_GAME_CLEAR = "F";
    // clang-format on

    void Reset();

    void AppPause();
    /// `state` is 0 when the pause dialog closed, and 1 when the application came back from the background.
    void AppResume(int state);

    void OpenThemeShop(int themeId, int total);
    void CloseThemeShop(int themeId, int total);
    void OpenCoinShop(int total);
    void CloseCoinShop(int total);
    void RecordBoard(const std::string& seed, const std::string& board);
    void UseShuffle(const std::string& board);
    void UserLevelUp(int current, int next);
    void ClaimRewardUnit(int unit, int state);
    void DebugScore(int amount);
    void DebugMerge(int amount);
    void DebugCombo(int amount);
    void Combo(int amount);
    void GameOver(int goal);
    void GameContinue(int goal);
    void GameClear(int goal, const std::string& board);

    int coin() const { return earnedCoin.Get(); }
    int combo() const { return comboMax.Get(); }
    /// The entries, joined with "|".
    std::string ToString() const { return actions; }

private:
    template <class... Details>
    void Add(const char* code, const Details&... details);
    void AddWithTime(const char* code, int state);

    std::string actions;
    Tavrin::SafeInt earnedCoin, comboMax, mergeCount;
};

/*
 * Keeps the figures of the round in play and settles them when it ends. ResetInGameData clears
 * them, IncrScore and EatFood raise them during play, and FlushInGameData adds the food to the
 * lasting counters and saves a new best score. Score, eaten food, play time and earned coins are
 * held twice, as a value the code reads back and as a named entry written with SetData, so change
 * them through the setters to keep both in step.
 */
#include "framework/services/achievements/AchieveControl.h"
#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/model/progress/AchieveHelper.h"
#include "platform/base/text/Format.h"

using Tavrin::Achievement::AchieveControl;

void GameData::ResetInGameData() {
    // Starts from the saved best, so it passes scoreBest only when this round beats it.
    // FlushInGameData depends on that.
    inGameScoreBest.Reset(scoreBest.Get());
    inGameScore.Reset(0);
    SetData("SCORE_NOW", 0);
    SetEndlessResultCoin(0);
    SetData("STAGE_NOW", 0);
    SetFoodTotal(0, 0);
    SetTimeText("TIME_BEST", 0);
    SetPlayTime(0);
    currentSnake = GetSelectedSnake();
    isBestScore = isBestTime = false;
    newUnlockedReward.clear();

    Game::continueCount = Game::continueRemain = 0;
    Game::passInterstitial = Game::isStarted = false;
}

void GameData::FlushInGameData(bool isClear) {
    AchieveControl& counters = AchieveControl::instance();
    isBestScore = false;
    if (Game::mode == GameMode::Stage) {
        // Taken before new unlocks are collected below, so it keeps the progress as it stood when
        // the round ended.
        lastDecoProgress = AchieveHelper::GetDecoProgress();
        // Stage food counts only for a clear that earned coins, so the coins must be set before
        // this runs.
        if (isClear && GetEarnedCoin() > 0) counters.Incr("food_count", "STAGE_FOOD", "", false, GetEatedFood());
    } else {
        counters.Incr("food_count", "ENDLESS_FOOD", "", false, GetEatedFood());
        // Compare first: SetScoreBest makes both values equal.
        isBestScore = inGameScoreBest.Get() > scoreBest.Get();
        if (isBestScore) SetScoreBest(inGameScoreBest.Get());
    }
    // Must follow the counter changes above, or rewards earned by this round's food would be
    // missed.
    newUnlockedReward = AchieveHelper::GetNewUnlocked();
    TouchPurchaseMark();
}

void GameData::SetSeason(int id, const std::string& dates, int level, int score) {
    SetData("SEASON_ID", id);
    SetData("SEASON_DATES", dates);
    SetData("SEASON_LEVEL", level);
    SetData("SEASON_SCORE", score);
    SetScoreBest(score);
}

void GameData::SetScoreBest(int score) {
    AchieveControl::instance().Set("score_best", "", "", false, score);
    scoreBest.Reset(score);
    SetData("SCORE_BEST", score);
}

void GameData::IncrScore(int amount) {
    inGameScore.Incr(amount);
    SetData("SCORE_NOW", GetScore());
    // With a best of 50, going from 48 to 53 lifts the round's best to 53, while scoreBest stays
    // 50 until the flush.
    if (GetScore() > inGameScoreBest.Get()) inGameScoreBest.Reset(GetScore());
}

void GameData::EatFood(int amount) {
    inGameFoodEated.Incr(amount);
    SetData("STAGE_FOOD_EATED", GetEatedFood());
}

void GameData::SetFoodTotal(int amount, int eated) {
    inGameFoodEated.Reset(eated);
    SetData("STAGE_FOOD_TOTAL", amount);
    SetData("STAGE_FOOD_EATED", eated);
}

void GameData::SetPlayTime(float time) {
    inGameTimeNow.Reset(time);
    SetTimeText("TIME_NOW", time);
}

void GameData::SetTimeText(const char* name, float seconds) {
    // Zero and the -1 of a stage without a record both show as dashes.
    SetData(name, seconds > 0 ? Engine::Format("{0:0.00}", seconds) : "---");
}

void GameData::SetEndlessResultCoin(int amount) {
    inGameEarnedCoin.Reset(amount);
    SetData("COIN_EARNED", amount);
}

void GameData::SetResultCoin(int amount) {
    SetEndlessResultCoin(amount);
    // Only the advertised amount is multiplied: 20 coins at a factor of 3 announce 60, yet 20 are
    // added below.
    SetData("RESULT_AD_REWARD_AMOUNT", amount * GameSettings::instance().resultCoinAdMultiply);
    IncrCoin(amount, true);
}

#pragma once

#include "platform/base/Enum.h"

/// What happens in a play, as sent on the event bus. The `E_` events only drive sounds.
// clang-format off
enum class GameEventType {
    AppPause, AppResume, NoAds, TurnSnake, RecordFoodId, HitFood, HitObstacle, HitSelf, HitField,
    GameStartCounter, GameStart, GamePause, GameResumeCounter, GameResume, GameContinue, GameOver, GameClear,
    NewBestScore, E_ObstaclePresent, E_ObstacleDie, E_Die, E_GetFood, E_GetShield, E_GetSpeed, E_Turn, E_ContinueTick,
};
ENGINE_ENUM(GameEventType,
    AppPause, AppResume, NoAds, TurnSnake, RecordFoodId, HitFood, HitObstacle, HitSelf, HitField,
    GameStartCounter, GameStart, GamePause, GameResumeCounter, GameResume, GameContinue, GameOver, GameClear,
    NewBestScore, E_ObstaclePresent, E_ObstacleDie, E_Die, E_GetFood, E_GetShield, E_GetSpeed, E_Turn, E_ContinueTick)
// clang-format on

/// The parameter of `HitFood`. A code of 0 or more is a food of that level.
namespace ItemCode {
inline constexpr int FULL_FOOD = 10;
inline constexpr int SHIELD = -1;
inline constexpr int SPEED = -2;
inline constexpr int BIG_FOOD = -3;
inline constexpr int MAGNET = -4;
} // namespace ItemCode

/// Sends the event on the bus. Its handlers run inside the call.
void Dispatch(GameEventType event);
void Dispatch(GameEventType event, int parameter);

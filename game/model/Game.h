#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"

/// `Default` is the endless mode.
enum class GameMode { Default, Tutorial, StageTutorial, Stage };
ENGINE_ENUM(GameMode, Default, Tutorial, StageTutorial, Stage)

/// The state of the current run.
namespace Game {

inline GameMode mode = GameMode::Default;
/// 0 in the endless mode.
inline int stageId = 0;
inline bool isStarted = false;
inline int continueCount = 0;
inline int continueRemain = 0;
/// The player has just watched a rewarded ad, so the next result screen spares them its interstitial.
inline bool passInterstitial = false;
/// In gameplay pixels. The obstacles' eyes follow it.
inline Engine::Vec3 snakeHeadPosition;

/// The one test that gameplay makes before it advances or takes input.
bool isPlaying();

void SetMode(GameMode mode, int stageId);

} // namespace Game

#pragma once

#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"

/// The one tuning table. "settings/GameSettings.json" overrides these defaults; the game only reads it.
class GameSettings : public Tavrin::SingletonSO<GameSettings> {
public:
    void Describe(Engine::Fields& fields) override;

    /// Steps past the end of the list take its last entry, and steps before its start the first.
    int GetFoodForDeco(int step) const;
    int GetDecoReward(int step) const;
    /// Today's address of the promotion feed; empty when there is none.
    std::string crossPromotionDataUrl() const;

    float spanSize() const { return 2 * spanRadius; }
    float snakeSize() const { return 2 * snakeRadius; }
    float snakeRotateSize() const { return 2 * snakeRotateRadius; }
    float snakeBodySpanSize() const { return 2 * snakeBodySpanRadius; }
    float foodSize() const { return 2 * foodRadius; }
    float foodSpanSize() const { return 2 * foodSpanRadius; }
    float obstacleSpanSize() const { return 2 * obstacleSpanRadius; }
    float obstacleSnakeSpanSize() const { return 2 * obstacleSnakeSpanRadius; }

    // Content.
    /// A change makes the game take a fresh copy of the stage table.
    std::string version = "1";
    int buildNumber = 1;
    int stageMax = 150;
    int prizeCount = 10;
    /// The stage food that each next decoration takes.
    std::vector<int> decoFoodCount{10, 20, 30, 40, 50, 100};
    std::vector<int> initialSnakes{0};
    std::vector<int> initialDecos{0};
    /// The atlas in which the snake heads find their decorations.
    std::string gameAtlas;

    // Pacing of ads and prompts; times are seconds.
    int interstitialInitialCount = -1;
    /// So many failed interstitials restart the pacing; 0 turns that off.
    int interstitialFailureCount = 2;
    int interstitialCount = 2;
    int interstitialIgnoireTime = 90;
    /// An endless result of this score shows an interstitial whatever the pacing.
    int interstitialScore = 10;
    int firstBannerDelay = 60;
    int reviewInitialCount = 1;
    int reviewCount = 3;
    int reviewIgnoireTime = 10800;
    bool alwaysShowCrossPromotion = true;
    bool useCrossPromotion = true;
    bool useCrossPromotionTest = false;
    /// The feed's paths under the configured "CROSS_PROMOTION_HOST".
    std::string crossPromotionDataUri = "/common-m{0}.json";
    std::string crossPromotionDataTestUri = "/_crosspromotion/common-m{0}.json";

    // Prices and rewards.
    int priceContinue = 1;
    int priceSnakeGatchaBase = 100;
    int priceSnakeGatchaIncr = 50;
    int shopAdRewardAmount = 200;
    int resultCoinAdMultiply = 5;
    int snakeDirectBuyAmount = 300;

    // Screens.
    bool useDebugControls = false;
    bool disableAgreement = false;
    /// A stage left in the background for so long returns to the title.
    float timeLimitSceneToTitle = 600;
    float stageFailDelay = 0.5f;
    float stageClearDelay = 1;
    float stageClearFlowDelay = 0.5f;
    float coinBurstDuration = 2.5f;

    // Stage camera and pickups.
    float ratioMin = 1.33f;
    float ratioMax = 2.44f;
    float orthoSizeMin = 11.5f;
    float orthoSizeMax = 15.5f;
    std::vector<int> guideStages{1};
    bool TEST_SHOW_ROTATION_GUIDE = false;
    float bigFoodScale = 2;
    float magnetDuration = 5;
    float magnetSize = 3;
    float magnetActionDuration = 0.35f;

    // Arena; from here on, radii and distances are gameplay pixels.
    float fieldInitialScale = 3.6f;
    float fieldScaleMin = 1;
    float fieldScalingK = 0.02f;
    float spanRadius = 5;

    // Snake.
    float snakeRadius = 10;
    float snakeRotateRadius = 37;
    float snakeBodyDistanceMax = 0.03f;
    float snakeBaseSpeed = 68;
    float maxSpeedFactor = 5;
    float speedIncreaseParam = 0.002f;
    int snakeInitialLength = 46;
    int snakeGrowLength = 4;
    int snakeGrowDelay = 11;
    int snakeInitialLengthT2 = 46;
    int snakeGrowLengthT2 = 4;
    int snakeInitialLengthTitle = 80;
    int snakeBodyScaleStartIndex = -11;
    int snakeBodyScaleStep = 3;
    int snakeBodyScaleOverSize = 10;
    int snakeBodyScaleSizeLimit = 0;
    float snakeBodyScaleMax = 1.32f;
    float snakeBodyScaleMin = 1;
    float snakeBodyScaleFactor = 0.92f;

    // Food.
    float foodRadius = 12;
    int foodBaseScore = 1;
    int foodLifeLevel = 10;
    float foodLifeTime = 3;
    float foodLifeScore = 9;
    float foodPresentSpeed = 20;
    float foodResizeSpeed = 10;
    float foodSpawnDelay = 0.5f;
    int foodItemPresentCondition = 5;
    int foodItemSpawnCondition = 3;
    float foodItemShieldProb = 0.1f;
    float foodItemSpeedProb = 0.05f;
    int foodSpawnTick = 2;

    // Obstacles.
    float obstacleRadiusBase = 22;
    float obstacleRadiusIncr = 3;
    int obstacleRadiusLevel = 7;
    int obstacleRadiusLevelCond = 5;
    float obstacleSpawnCheckDuration = 4;
    float obstacleSpawnCheckDurationDecr = 0.01f;
    float obstacleSpawnTimeProb = 2200;
    float obstacleSpawnTimeProbDecr = 0.01f;
    int obstacleSpawnTick = 3;
    float obstacleEyeWScale = 0.65f;
    float obstacleEyeBScale = 0.3f;

    // Spawn grids.
    int collisionCellSize = 22;
    float collisionGridRadiusAdd = 0;
    int snakeCollisionGridUpdateTick = 5;
    float snakeCollisionRadiusScale = 1;
    float foodCollisionDistanceMin = 200;
    float foodCollisionRadiusScale = 1;
    float foodSpawnJitterSize = 5;
    float obstacleSnakeSpanRadius = 20;
    float obstacleCollisionDistanceMin = 100;
    float obstacleCollisionRadiusScale = 0.85f;
    float obstacleSpawnJitterSize = 7;

    // Accepted in the settings file, but read by nothing.
    std::string iosTrackId;
    bool disableSocial = false;
    bool disableStore = false;
    int continueMaxCount = 1;
    int continueMinScore = 10;
    int endlessUnlock = 10;
    int endlessCoinMultiply = 1;
    int stageCoinMultiply = 3;
    float bonusDispDelay = 1;
    float coinMultiplyDuration = 0.7f;
    float coinDispDelay = 0.9f;
    float coinDispDuration = 0.6f;
    std::vector<int> decoReward{1, 0};
    float snakeBodySpanRadius = 1;
    float foodSpanRadius = 30;
    float foodBoraSpawnCondition = 3;
    float foodBoraProb = 0.3f;
    float obstacleSpanRadius = 0;
    float obstacleEyeWRange = 0.9f;
    float obstacleEyeBRange = 0.42f;
    float snakeCollisionDistanceMin = 0;
};

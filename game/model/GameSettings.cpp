/*
 * Exposes the tuning values to the settings loader and answers the few questions that need more
 * than a plain field. Lookups by decoration step share one clamping helper, so a step outside a
 * list still gets an entry. The feed address is put together on each call from the configured
 * host, one of two paths and the current day.
 */
#include "game/model/GameSettings.h"

#include "framework/core/time/TimeUtil.h"
#include "platform/assets/Fields.h"
#include "platform/base/Config.h"
#include "platform/base/text/Format.h"

namespace {

// The empty test must come first, because clamping to an upper bound of -1 would be undefined.
// With {10, 20, 30}, step 1 gives 20, step 7 gives 30 and step -1 gives 10.
int EntryForStep(const std::vector<int>& steps, int step) {
    return steps.empty() ? 0 : steps[std::clamp(step, 0, int(steps.size()) - 1)];
}

} // namespace

// A new setting has to be listed here as well as declared, or the settings file cannot override
// its default. The grouping follows the sections of the header and has no other effect.
void GameSettings::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, version, buildNumber, stageMax, prizeCount, decoFoodCount, initialSnakes, initialDecos,
                  gameAtlas);
    ENGINE_FIELDS(fields, interstitialInitialCount, interstitialFailureCount, interstitialCount,
                  interstitialIgnoireTime, interstitialScore, firstBannerDelay, reviewInitialCount, reviewCount,
                  reviewIgnoireTime, alwaysShowCrossPromotion, useCrossPromotion, useCrossPromotionTest,
                  crossPromotionDataUri, crossPromotionDataTestUri);
    ENGINE_FIELDS(fields, priceContinue, priceSnakeGatchaBase, priceSnakeGatchaIncr, shopAdRewardAmount,
                  resultCoinAdMultiply, snakeDirectBuyAmount);
    ENGINE_FIELDS(fields, useDebugControls, disableAgreement, timeLimitSceneToTitle, stageFailDelay, stageClearDelay,
                  stageClearFlowDelay, coinBurstDuration);
    ENGINE_FIELDS(fields, ratioMin, ratioMax, orthoSizeMin, orthoSizeMax, guideStages, TEST_SHOW_ROTATION_GUIDE,
                  bigFoodScale, magnetDuration, magnetSize, magnetActionDuration);
    ENGINE_FIELDS(fields, fieldInitialScale, fieldScaleMin, fieldScalingK, spanRadius);
    ENGINE_FIELDS(fields, snakeRadius, snakeRotateRadius, snakeBodyDistanceMax, snakeBaseSpeed, maxSpeedFactor,
                  speedIncreaseParam, snakeInitialLength, snakeGrowLength, snakeGrowDelay, snakeInitialLengthT2,
                  snakeGrowLengthT2, snakeInitialLengthTitle, snakeBodyScaleStartIndex, snakeBodyScaleStep,
                  snakeBodyScaleOverSize, snakeBodyScaleSizeLimit, snakeBodyScaleMax, snakeBodyScaleMin,
                  snakeBodyScaleFactor);
    ENGINE_FIELDS(fields, foodRadius, foodBaseScore, foodLifeLevel, foodLifeTime, foodLifeScore, foodPresentSpeed,
                  foodResizeSpeed, foodSpawnDelay, foodItemPresentCondition, foodItemSpawnCondition, foodItemShieldProb,
                  foodItemSpeedProb, foodSpawnTick);
    ENGINE_FIELDS(fields, obstacleRadiusBase, obstacleRadiusIncr, obstacleRadiusLevel, obstacleRadiusLevelCond,
                  obstacleSpawnCheckDuration, obstacleSpawnCheckDurationDecr, obstacleSpawnTimeProb,
                  obstacleSpawnTimeProbDecr, obstacleSpawnTick, obstacleEyeWScale, obstacleEyeBScale);
    ENGINE_FIELDS(fields, collisionCellSize, collisionGridRadiusAdd, snakeCollisionGridUpdateTick,
                  snakeCollisionRadiusScale, foodCollisionDistanceMin, foodCollisionRadiusScale, foodSpawnJitterSize,
                  obstacleSnakeSpanRadius, obstacleCollisionDistanceMin, obstacleCollisionRadiusScale,
                  obstacleSpawnJitterSize);
    // Some of these are still used by accessors: `decoReward` by GetDecoReward, and the span radii
    // by the size helpers in the header.
    ENGINE_FIELDS(fields, iosTrackId, disableSocial, disableStore, continueMaxCount, continueMinScore, endlessUnlock,
                  endlessCoinMultiply, stageCoinMultiply, bonusDispDelay, coinMultiplyDuration, coinDispDelay,
                  coinDispDuration, decoReward, snakeBodySpanRadius, foodSpanRadius, foodBoraSpawnCondition,
                  foodBoraProb, obstacleSpanRadius, obstacleEyeWRange, obstacleEyeBRange, snakeCollisionDistanceMin);
}

int GameSettings::GetFoodForDeco(int step) const {
    return EntryForStep(decoFoodCount, step);
}

// With the default {1, 0}, step 0 earns 1 and each later step earns 0, because the last entry
// repeats.
int GameSettings::GetDecoReward(int step) const {
    return EntryForStep(decoReward, step);
}

// The default test path gives the host followed by "/_crosspromotion/common-m12.json?c=" and the
// day, so the address changes daily and a copy cached under yesterday's is not reused. The host
// and path are joined as they are, so the slash between them must come from one of the two. A
// switched-off promotion, a missing host or an empty path gives an empty string.
std::string GameSettings::crossPromotionDataUrl() const {
    const std::string host = Engine::Config::Text("CROSS_PROMOTION_HOST");
    const std::string& path = useCrossPromotionTest ? crossPromotionDataTestUri : crossPromotionDataUri;
    if (!useCrossPromotion || host.empty() || path.empty()) return "";
    return host + Engine::FormatInvariant(path, "12") + "?c=" + Tavrin::TimeUtil::GetYYYYMMDD();
}

/*
 * Decides when ads, review prompts and promotions may appear, by counting occasions in the
 * preferences and comparing them with limits from GameSettings. Interstitials and reviews share
 * one pattern: an Incr method raises the count, a CanShow method checks it together with a quiet
 * time since the last showing, and a Reset method starts both over. One-time events are kept as
 * integer flags. Only the count of interstitial failures lives in memory, so it starts afresh with
 * each object.
 */
#include "game/model/player/Pacing.h"

#include "framework/core/time/TimeUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "game/model/GameSettings.h"

namespace Prefs = Tavrin::EncryptedPlayerPrefs;

namespace {

const std::string WAIT_INTERSTITIAL_COUNT = "_WAIT_INTERSTITIAL_COUNT";
const std::string INTERSTITIAL_VIEW_TIME = "_INTERSTITIAL_VIEW_TIME";
const std::string REVIEW_COUNT = "_REVIEW_COUNT";
const std::string REVIEW_OPEN_TIME = "_REVIEW_OPEN_TIME";
const std::string REVIEW_CONFIRMED_VERSION = "_REVIEW_CONFIRMED_VERSION";
const std::string CROSSPROMOTION_COUNT = "_CROSSPROMOTION_COUNT_";
const std::string AD_VIEW_PROD = "_AD_VIEW_PROD_";
const std::string WAIT_SNAKE_DIRECT_BUY_COUNT = "_WAIT_SNAKE_DIRECT_BUY_COUNT";
const std::string AGREEMENT_SHOW = "_AGREEMENT_SHOW";
const std::string ENDLESS_UNLOCK_SHOW = "_ENDLESS_UNLOCK_SHOW";
const std::string FIRST_CLEAR = "_FIRST_CLEAR";
const std::string SECOND_START = "_SECOND_START";
const std::string TUTORIAL = "_TUTORIAL__";

// Hands back the stored count, so that the Incr methods can report it without a second read.
int StoreCount(const std::string& key, int count) {
    Prefs::SetInt(key, count);
    return count;
}

bool IsFlagSet(const std::string& key) {
    return Prefs::GetInt(key, 0) == 1;
}

/// Whether less than `seconds` have passed since the time stored under `key`.
bool IsWithinQuietTime(const std::string& key, int seconds) {
    // Without a stored time this is -1, which means no quiet time. The 64-bit type keeps the sum
    // below from overflowing an int.
    const int64_t since = Prefs::GetInt(key, -1);
    // A setting of 0 or less switches the quiet time off. With a stored time of 1000 and 60
    // seconds, it holds up to 1059 and ends at 1060.
    return since >= 0 && seconds > 0 && Tavrin::TimeUtil::GetTimeStamp() < since + seconds;
}

} // namespace

Pacing::Pacing() {
    // Only the count is overwritten. The time of the last view stays, so its quiet time outlasts a
    // restart.
    Prefs::SetInt(WAIT_INTERSTITIAL_COUNT, GameSettings::instance().interstitialInitialCount);
}

int Pacing::GetInterstitialCount() const {
    return Prefs::GetInt(WAIT_INTERSTITIAL_COUNT, 0);
}

int Pacing::IncrInterstitialCount() {
    return StoreCount(WAIT_INTERSTITIAL_COUNT, GetInterstitialCount() + 1);
}

void Pacing::ResetInterstitial(int count) {
    Prefs::SetInt(WAIT_INTERSTITIAL_COUNT, count);
    // Also begins the quiet time, so even a caller that ignores the count has to wait.
    Prefs::SetInt(INTERSTITIAL_VIEW_TIME, Tavrin::TimeUtil::GetTimeStamp());
    interstitialFailureCount.Reset(0);
}

void Pacing::IncrInterstitialFailureCount(bool canReset, int count) {
    const int limit = GameSettings::instance().interstitialFailureCount;
    // A limit of 0 or less turns this fallback off.
    if (limit <= 0) return;
    interstitialFailureCount.Incr(1);
    // Failures add up even while canReset is false. With a limit of 3, three such failures
    // followed by one with canReset true reset the wait at once.
    if (canReset && interstitialFailureCount.Get() >= limit) ResetInterstitial(count);
}

bool Pacing::CanShowInterstitial(bool ignoreCount) const {
    const GameSettings& settings = GameSettings::instance();
    // Checked first because ignoreCount lifts only the count, not the quiet time.
    if (IsWithinQuietTime(INTERSTITIAL_VIEW_TIME, settings.interstitialIgnoireTime)) return false;
    return ignoreCount || GetInterstitialCount() >= settings.interstitialCount;
}

bool Pacing::IsConfirmedReview() const {
    return Prefs::GetString(REVIEW_CONFIRMED_VERSION, "") == "Y";
}

void Pacing::SetConfirmedReview() {
    // The value is a plain mark and not a version, so one confirmation is not tied to a single
    // release.
    Prefs::SetString(REVIEW_CONFIRMED_VERSION, "Y");
}

int Pacing::GetReviewWaitCount() const {
    // The initial count applies until a count is first stored. With an initial count of 2, the
    // first increment stores 3.
    return Prefs::GetInt(REVIEW_COUNT, GameSettings::instance().reviewInitialCount);
}

void Pacing::IncrReviewWaitCount() {
    Prefs::SetInt(REVIEW_COUNT, GetReviewWaitCount() + 1);
}

void Pacing::ResetReviewWaitCount() {
    // Later waits start from 0, not from the initial count.
    Prefs::SetInt(REVIEW_COUNT, 0);
    Prefs::SetInt(REVIEW_OPEN_TIME, Tavrin::TimeUtil::GetTimeStamp());
}

bool Pacing::CanShowReview() const {
    const GameSettings& settings = GameSettings::instance();
    return !IsConfirmedReview() && !IsWithinQuietTime(REVIEW_OPEN_TIME, settings.reviewIgnoireTime) &&
           GetReviewWaitCount() >= settings.reviewCount;
}

int Pacing::GetCrossPromotionCount(const std::string& location) const {
    // A place that was never counted reads as -1. Its first increment gives 0, which is not enough
    // to show, so a promotion appears from the second one on. After a reset to 0, a single
    // increment is enough.
    return Prefs::GetInt(CROSSPROMOTION_COUNT + location, -1);
}

void Pacing::IncrCrossPromotionCount(const std::string& location) {
    Prefs::SetInt(CROSSPROMOTION_COUNT + location, GetCrossPromotionCount(location) + 1);
}

void Pacing::ResetCrossPromotionCount(const std::string& location) {
    Prefs::SetInt(CROSSPROMOTION_COUNT + location, 0);
}

bool Pacing::CanShowCrossPromotion(const std::string& location) const {
    return GameSettings::instance().alwaysShowCrossPromotion || GetCrossPromotionCount(location) > 0;
}

int Pacing::GetRewardAdViewCount(int productId) const {
    // Counted separately for each product id, and no method of this class resets it.
    return Prefs::GetInt(AD_VIEW_PROD + std::to_string(productId), 0);
}

int Pacing::IncrRewardAdViewCount(int productId) {
    return StoreCount(AD_VIEW_PROD + std::to_string(productId), GetRewardAdViewCount(productId) + 1);
}

int Pacing::GetSnakeDirectBuyWaitCount() const {
    return Prefs::GetInt(WAIT_SNAKE_DIRECT_BUY_COUNT, 0);
}

void Pacing::IncrSnakeDirectBuyWaitCount(int amount) {
    Prefs::SetInt(WAIT_SNAKE_DIRECT_BUY_COUNT, GetSnakeDirectBuyWaitCount() + amount);
}

void Pacing::ResetSnakeDirectBuyWaitCount() {
    Prefs::SetInt(WAIT_SNAKE_DIRECT_BUY_COUNT, 0);
}

bool Pacing::IsAgreementShow() const {
    return IsFlagSet(AGREEMENT_SHOW);
}

void Pacing::SetAgreementShow() {
    Prefs::SetInt(AGREEMENT_SHOW, 1);
}

bool Pacing::IsOpenedEndlessUnlockPanel() const {
    return IsFlagSet(ENDLESS_UNLOCK_SHOW);
}

void Pacing::SetOpenedEndlessUnlockPanelFlag() {
    Prefs::SetInt(ENDLESS_UNLOCK_SHOW, 1);
}

bool Pacing::IsFirstClear() const {
    return IsFlagSet(FIRST_CLEAR);
}

void Pacing::SetFirstClearFlag() {
    Prefs::SetInt(FIRST_CLEAR, 1);
}

bool Pacing::IsSecondStart() const {
    return IsFlagSet(SECOND_START);
}

void Pacing::SetSecondStartFlag() {
    Prefs::SetInt(SECOND_START, 1);
}

bool Pacing::IsSetTutorialFlag(const std::string& flag) const {
    return IsFlagSet(TUTORIAL + flag);
}

void Pacing::SetTutorialFlag(const std::string& flag, int value) {
    Prefs::SetInt(TUTORIAL + flag, value);
}

void Pacing::ForgetEndlessIntroduction() {
    // The text must match the name under which the tutorial was marked as done, because it is part
    // of the key.
    SetTutorialFlag("tutorial_endless", 0);
    // Written directly, as the setter for this flag can only switch it on.
    Prefs::SetInt(ENDLESS_UNLOCK_SHOW, 0);
}

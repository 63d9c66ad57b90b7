#pragma once

#include <string>

#include "framework/storage/prefs/SafeValues.h"

/// The counters and one-time flags by which the screens decide when to show ads, prompts and introductions.
/// They are read from the preferences at every use. `GameData` offers them as its own.
class Pacing {
public:
    int GetInterstitialCount() const;
    int IncrInterstitialCount();
    /// Starts the wait for the next interstitial over, from `count`.
    void ResetInterstitial(int count);
    /// After enough failures, and with `canReset`, the wait starts over as if one had been shown.
    void IncrInterstitialFailureCount(bool canReset, int count);
    bool CanShowInterstitial(bool ignoreCount) const;

    bool IsConfirmedReview() const;
    void SetConfirmedReview();
    int GetReviewWaitCount() const;
    void IncrReviewWaitCount();
    void ResetReviewWaitCount();
    bool CanShowReview() const;
    /// Every place asks alike.
    bool CanShowReview(const std::string&) const { return CanShowReview(); }

    int GetCrossPromotionCount(const std::string& location) const;
    void IncrCrossPromotionCount(const std::string& location);
    void ResetCrossPromotionCount(const std::string& location);
    bool CanShowCrossPromotion(const std::string& location) const;

    int GetRewardAdViewCount(int productId) const;
    int IncrRewardAdViewCount(int productId);

    int GetSnakeDirectBuyWaitCount() const;
    void IncrSnakeDirectBuyWaitCount(int amount);
    void ResetSnakeDirectBuyWaitCount();

    bool IsAgreementShow() const;
    void SetAgreementShow();
    bool IsOpenedEndlessUnlockPanel() const;
    void SetOpenedEndlessUnlockPanelFlag();
    bool IsFirstClear() const;
    void SetFirstClearFlag();
    bool IsSecondStart() const;
    void SetSecondStartFlag();
    /// The flags are named as in `AnalyticHelper::TutorialTypes`. Only the value 1 counts as set.
    bool IsSetTutorialFlag(const std::string& flag) const;
    void SetTutorialFlag(const std::string& flag, int value = 1);

protected:
    /// Every launch starts the wait for the first interstitial anew.
    Pacing();
    /// Lets the endless mode be announced and taught again.
    void ForgetEndlessIntroduction();

private:
    Tavrin::SafeInt interstitialFailureCount;
};

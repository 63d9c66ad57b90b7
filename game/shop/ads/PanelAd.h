#pragma once

#include <string>

#include "framework/services/ads/AdServiceImpl.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/screens/common/PanelBase.h"
#include "game/shop/ads/Interruption.h"

/// Stands behind a full-screen ad for as long as it loads and runs. The opener reads with `ResultOf` whether the ad
/// ran to its end. Whether to show one at all is the opener's business.
class PanelAd : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// Names the place for analytics, by a text or a value of the ad locations. Call it right after the push.
    void Init(const AnalyticHelper::Word& adLocation) { location = adLocation; }
    void GoBack() override {}

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnClose() override;
    void OnDestroy() override;

    virtual void ShowAd(Tavrin::AdCallback onComplete) = 0;
    virtual bool timedOut() const = 0;
    virtual void ReportClick() const = 0;
    virtual void ReportShow(int elapsed) const = 0;
    virtual void ReportEnd(bool success) const = 0;

    void CloseWith(bool result);

    /// Seconds that the ad may take to load.
    int timeout = 5;
    std::string location;

private:
    void OnOpenedAd(float elapsed);
    void OnComplete(bool success);
    void HideLoading();

    Engine::Ref<Engine::SceneObject> widLoading, widFailed;
    /// An ad that opens within this many seconds is spared the loading mark.
    float delay = 0.6f;
    Tavrin::Task taskLazyLoad;
    Interruption interruption;
};

/// "ad_interstitial".
class PanelAdInterstitial : public PanelAd {
private:
    void ShowAd(Tavrin::AdCallback onComplete) override;
    bool timedOut() const override;
    void ReportClick() const override { AnalyticHelper::ReportInterstitialAdClick(location); }
    void ReportShow(int elapsed) const override { AnalyticHelper::ReportInterstitialAdShow(location, elapsed); }
    void ReportEnd(bool success) const override { AnalyticHelper::ReportInterstitialAdEnd(location, success); }
};

/// "ad_video": a rewarded video, which the player may give up waiting for.
class PanelAdRewardVideo : public PanelAd {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void ShowAd(Tavrin::AdCallback onComplete) override;
    bool timedOut() const override;
    void ReportClick() const override { AnalyticHelper::ReportRewardAdClick(location); }
    void ReportShow(int elapsed) const override { AnalyticHelper::ReportRewardAdShow(location, elapsed); }
    void ReportEnd(bool success) const override { AnalyticHelper::ReportRewardAdEnd(location, success); }

    void OnClick_Cancel();

    Engine::Ref<Engine::Button> btnCancel;
};

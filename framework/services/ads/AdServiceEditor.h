#pragma once

#include "framework/services/ads/AdServiceImpl.h"
#include "framework/services/ads/BannerDelay.h"

namespace Tavrin {

/// An ad service that shows nothing. It keeps the banner's books, and once it is initialised every interstitial and
/// video succeeds after half a second. Install it with `AdControl::SetImpl`.
class AdServiceEditor : public AdServiceImpl {
public:
    bool isInited() const override { return inited; }
    void SetInited(bool value) override { inited = value; }
    void Init(const ServiceOptions& units, bool noAds, bool checkGDPRConsent, bool autoFetch,
              AdCallback onDone) override;

    bool isVisibleBanner() const override { return bannerVisible; }
    void SetFirstBannerDelay(int duration) override { bannerDelay.Set(duration); }
    void ShowBanner(bool forceReload) override;
    void HideBanner(bool forceDestroy) override;

    void ShowInterstitial(AdCallback onComplete, int /*timeout*/) override { Simulate(onComplete); }
    void ShowRewardVideo(AdCallback onComplete, int /*timeout*/) override { Simulate(onComplete); }
    void SetNoAdsPurchased(bool purchased) override { isPurchasedNoAds = purchased; }

private:
    void Simulate(const AdCallback& onComplete) const;

    bool inited = false;
    ServiceOptions options;
    bool isPurchasedNoAds = false;
    bool bannerVisible = false;
    BannerDelay bannerDelay;
};

} // namespace Tavrin

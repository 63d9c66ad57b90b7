#pragma once

#include "framework/services/ads/BannerDelay.h"
#include "framework/services/ads/FullScreenAdSlot.h"

namespace Tavrin {

/// The ad service over `Engine::AdNetwork`. In countries that require consent it passes the player's choice on to the
/// network's partners, and without consent asks for ads that are not personalised.
class AdServiceMobile : public AdServiceImpl {
public:
    bool isInited() const override { return inited; }
    void SetInited(bool value) override { inited = value; }
    void SetGDPRConsent(bool confirm) override;
    /// The service counts as initialised at once; `onInitialized` hears when the network is.
    void Init(const ServiceOptions& options, bool isPurchasedNoAds, bool checkGDPRConsent, bool autoFetch,
              AdCallback onInitialized) override;

    bool isVisibleBanner() const override { return bannerReady && bannerVisible; }
    void SetFirstBannerDelay(int duration) override { bannerDelay.Set(duration); }
    /// From the next banner on.
    void SetBannerPosition(AdBannerPositionType position) override { adBannerPositionType = position; }
    void ShowBanner(bool forceReload) override;
    void HideBanner(bool forceDestroy) override;

    bool isRequestInterstitialTimeout() const override { return interstitial.isRequestTimeout; }
    void SetRequestInterstitialTimeout(bool timedOut) override { interstitial.isRequestTimeout = timedOut; }
    void ShowInterstitial(AdCallback onComplete, int timeout) override { interstitial.Show(onComplete, timeout); }
    void CancelInterstitial() override { interstitial.Cancel(); }
    void FetchInterstitial() override { interstitial.Fetch(); }
    bool IsLoadedInterstitial() const { return interstitial.IsLoaded(); }

    bool isRequestVideoTimeout() const override { return video.isRequestTimeout; }
    void SetRequestVideoTimeout(bool timedOut) override { video.isRequestTimeout = timedOut; }
    void ShowRewardVideo(AdCallback onComplete, int timeout) override { video.Show(onComplete, timeout); }
    void CancelRewardVideo() override { video.Cancel(); }
    void FetchRewardVideo() override { video.Fetch(); }
    bool IsLoadedVideo() const { return video.IsLoaded(); }

    void SetNoAdsPurchased(bool purchased) override;

    /// What a network wants to be told in order to send this device test ads. Read once.
    const std::string& GetTestDeviceId();

private:
    friend class FullScreenAdSlot;

    static Engine::AdRequest CreateAdRequest();
    static void ForwardConsent(bool confirm);
    /// Counts the ad and starts loading it.
    std::unique_ptr<Engine::Ad> CreateAd(Engine::AdKind kind, Engine::Delegate<void(Engine::AdEvent)> onEvent);
    void OnNetworkInitialized(const std::vector<Engine::AdNetwork::Adapter>& adapters);
    void OnBannerEvent(Engine::AdEvent event);
    void DestroyBanner();

    bool inited = false;
    ServiceOptions options;
    bool isPurchasedNoAds = false;
    std::string deviceId;

    std::unique_ptr<Engine::Ad> banner;
    bool bannerReady = false;
    /// Whether it is to be on screen, even while it still loads.
    bool bannerVisible = false;
    BannerDelay bannerDelay;
    AdBannerPositionType adBannerPositionType = AdBannerPositionType::Bottom;

    FullScreenAdSlot interstitial{*this, Engine::AdKind::Interstitial};
    FullScreenAdSlot video{*this, Engine::AdKind::RewardedVideo};
};

} // namespace Tavrin

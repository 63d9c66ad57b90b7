#pragma once

#include <memory>

#include "framework/runtime/singletons/SingletonMB.h"
#include "framework/services/ads/AdServiceImpl.h"

namespace Tavrin {

/// The one door to ads: a banner, interstitials and rewarded videos. It hands everything to one `AdServiceImpl`; before
/// there is one, queries answer false and shows fail.
///
/// A show calls back once, perhaps inside the call: true only when the ad ran to its end and, for a video, the reward
/// was earned. A show that is cancelled, or overtaken by a fetch of its kind, never calls back.
class AdControl : public SingletonMB<AdControl> {
public:
    /// Offers its operations as actions, a flag or a number after a colon: "ShowBanner:true" reloads the banner,
    /// "HideBanner:true" destroys it, "SetGDPRConsent:true" gives consent and "SetBannerPosition:Top" moves the next
    /// banner up.
    void Describe(Engine::Fields& fields) override;

    enum class AdState {
        None,
        AdLoaded,
        AdFailedToLoad,
        AdOpening,
        AdFailedToShow,
        UserEarnedReward,
        AdClosed,
        AdWaitReward,
    };

    /// `options` holds the unit identifiers under "BANNER", "INTERSTITIAL" and "VIDEO". Without `checkGDPRConsent`,
    /// consent is taken as given. The first form keeps the current service, or makes an `AdServiceMobile`.
    void Init(const ServiceOptions& options = {}, bool disabledDefaultAd = false, bool checkGDPRConsent = false,
              bool autoFetch = true, AdCallback onInitialized = nullptr);
    void Init(std::shared_ptr<AdServiceImpl> impl, const ServiceOptions& options = {}, bool disabledDefaultAd = false,
              bool checkGDPRConsent = false, bool autoFetch = true, AdCallback onInitialized = nullptr);
    void SetImpl(std::shared_ptr<AdServiceImpl> impl) { service = std::move(impl); }
    AdServiceImpl* impl() const { return service.get(); }

    bool available() const { return service && service->available(); }
    bool isInited() const { return service && service->isInited(); }
    /// Null without a service. A listener is dropped once it has been told.
    Relays::IRelayLink<bool>* onInitialized() { return service ? &service->onInitialized() : nullptr; }
    /// The same for the opening of a full-screen ad, with the real seconds since a show last had to load one.
    Relays::IRelayLink<float>* onOpenedAd() { return service ? &service->onOpenedAd() : nullptr; }
    int reqCountBanner() const { return service ? service->reqCountBanner : 0; }
    int reqCountInterstitial() const { return service ? service->reqCountInterstitial : 0; }
    int reqCountRewardVideo() const { return service ? service->reqCountRewardVideo : 0; }

    /// These work without a service too, since the player is asked before ads start.
    bool GetGDPRConsent() const { return AdServiceImpl::GetGDPRConsent(); }
    void SetGDPRConsent(bool confirm);

    bool isVisibleBanner() const { return service && service->isVisibleBanner(); }
    /// A banner asked for within `duration` seconds from now appears when they have passed.
    void SetFirstBannerDelay(int duration);
    void SetBannerPosition(AdBannerPositionType position);
    void ShowBanner(bool forceReload = false);
    void HideBanner(bool forceDestroy = false);

    /// Whether the last show failed because no ad loaded within its `timeout`, in real seconds.
    bool isRequestInterstitialTimeout() const { return service && service->isRequestInterstitialTimeout(); }
    bool CanShowInterstitial() const { return service && service->CanShowInterstitial(); }
    void ShowInterstitial(AdCallback onComplete = nullptr, int timeout = AdServiceImpl::DEFAULT_TIMEOUT);
    void CancelInterstitial();
    void FetchInterstitial();

    bool isRequestVideoTimeout() const { return service && service->isRequestVideoTimeout(); }
    bool CanShowRewardVideo() const { return service && service->CanShowRewardVideo(); }
    void ShowRewardVideo(AdCallback onComplete = nullptr, int timeout = AdServiceImpl::DEFAULT_TIMEOUT);
    void CancelRewardVideo();
    void FetchRewardVideo();

    void FetchAll();
    /// Ends banners only: whether to show the other kinds is the caller's choice.
    void SetNoAdsPurchased(bool purchased);
    void OpenTestSuite();

private:
    std::shared_ptr<AdServiceImpl> service;
};

} // namespace Tavrin

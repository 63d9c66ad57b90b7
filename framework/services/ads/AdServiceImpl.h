#pragma once

#include "framework/runtime/relays/Relay.h"
#include "framework/services/ServiceOptions.h"
#include "platform/base/Delegate.h"

namespace Tavrin {

enum class AdBannerPositionType { Bottom, Top };

using AdCallback = Engine::Delegate<void(bool)>;

/// The operations of an ad service; `AdControl` says what they mean. By itself it is a service that shows no ads.
class AdServiceImpl : public Engine::Object {
public:
    static constexpr const char* PF_KEY_GDPR_CONSENT = "_GDPR_CONSENT";
    static constexpr int DEFAULT_TIMEOUT = 10;

    static bool GetGDPRConsent();
    static void StoreGDPRConsent(bool confirm);

    virtual bool available() const;
    virtual bool isInited() const { return false; }
    virtual void SetInited(bool /*inited*/) {}
    virtual void SetGDPRConsent(bool confirm) { StoreGDPRConsent(confirm); }
    virtual void Init(const ServiceOptions& /*options*/, bool /*isPurchasedNoAds*/, bool /*checkGDPRConsent*/,
                      bool /*autoFetch*/, AdCallback /*onInitialized*/) {}

    virtual bool isVisibleBanner() const { return false; }
    virtual void SetFirstBannerDelay(int /*duration*/) {}
    virtual void SetBannerPosition(AdBannerPositionType /*position*/) {}
    virtual void ShowBanner(bool /*forceReload*/) {}
    virtual void HideBanner(bool /*forceDestroy*/) {}

    virtual bool isRequestInterstitialTimeout() const { return false; }
    virtual void SetRequestInterstitialTimeout(bool /*timedOut*/) {}
    virtual bool CanShowInterstitial() const { return true; }
    virtual void ShowInterstitial(AdCallback onComplete, int /*timeout*/) { onComplete(false); }
    virtual void CancelInterstitial() {}
    virtual void FetchInterstitial() {}

    virtual bool isRequestVideoTimeout() const { return false; }
    virtual void SetRequestVideoTimeout(bool /*timedOut*/) {}
    virtual bool CanShowRewardVideo() const { return true; }
    virtual void ShowRewardVideo(AdCallback onComplete, int /*timeout*/) { onComplete(false); }
    virtual void CancelRewardVideo() {}
    virtual void FetchRewardVideo() {}

    virtual void FetchAll();
    virtual void SetNoAdsPurchased(bool /*purchased*/) {}
    virtual void OpenTestSuite() {}

    Relays::IRelayLink<bool>& onInitialized() { return initialized.link(); }
    Relays::IRelayLink<float>& onOpenedAd() { return openedAd.link(); }

    /// How many ads of each kind were requested.
    int reqCountBanner = 0;
    int reqCountInterstitial = 0;
    int reqCountRewardVideo = 0;

protected:
    /// These tell the listeners, and then drop them.
    void NotifyInitialized();
    void NotifyOpenedAd(float loadSeconds);

private:
    Relays::Relay<bool> initialized;
    Relays::Relay<float> openedAd;
};

} // namespace Tavrin

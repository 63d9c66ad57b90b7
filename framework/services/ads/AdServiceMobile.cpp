/*
 * Runs ads over the network: starts it, passes the consent answer on, creates the ads and looks
 * after the banner. `CreateAd` is the one place where ads are made, and the two full-screen slots
 * call it as well. The banner's state is split between `bannerReady`, which follows the network's
 * events, and `bannerVisible`, which follows the game's wishes, so loading and hiding may come in
 * either order. Until the service counts as initialised, showing or hiding a banner does nothing.
 */
#include "framework/services/ads/AdServiceMobile.h"

#include "framework/storage/convert/ConvertUtil.h"
#include "framework/storage/device/DeviceUtil.h"
#include "platform/base/text/Text.h"

namespace Tavrin {

using Engine::AdKind;
using Engine::AdNetwork;

void AdServiceMobile::Init(const ServiceOptions& adOptions, bool purchasedNoAds, bool checkGDPRConsent, bool autoFetch,
                           AdCallback onDone) {
    options = adOptions;
    isPurchasedNoAds = purchasedNoAds;
    // Has to be added before `Initialize`, because `NotifyInitialized` drops its listeners after
    // one dispatch.
    if (onDone) onInitialized().AddListener(std::move(onDone));
    // Where the caller asks for consent, the answer may have been stored before this service existed.
    if (DeviceUtil::IsGDPRCountry()) SetGDPRConsent(!checkGDPRConsent || GetGDPRConsent());

    AdNetwork::current().SetPauseAppDuringAds(true);
    AdNetwork::current().Initialize({this, &AdServiceMobile::OnNetworkInitialized});
    // Set before the fetch, since a slot's `Fetch` gives up unless `available()` is true, and that
    // asks `isInited()`.
    inited = true;
    if (autoFetch) FetchAll();
}

void AdServiceMobile::OnNetworkInitialized(const std::vector<AdNetwork::Adapter>& adapters) {
    for (const auto& [name, ready] : adapters)
        Engine::Log::Info("[TAVRIN::AdServiceMobile] ++ Init:: Adapter(" + name +
                          (ready ? ") is initialized" : ") not ready"));
    NotifyInitialized();
}

void AdServiceMobile::SetGDPRConsent(bool confirm) {
    AdServiceImpl::SetGDPRConsent(confirm);
    if (DeviceUtil::IsGDPRCountry()) ForwardConsent(confirm);
}

void AdServiceMobile::ForwardConsent(bool confirm) {
    constexpr int CONSENT_GIVEN = 1;
    constexpr int CONSENT_REFUSED = 2;
    AdNetwork& network = AdNetwork::current();
    network.SetConsentText(0, /*required=*/true, confirm ? "1" : "0");
    for (int partner : {1, 2, 3}) network.SetConsentFlag(partner, confirm);
    network.SetConsentStatus(4, confirm ? CONSENT_GIVEN : CONSENT_REFUSED, network.consentMessageVersion(4));
}

Engine::AdRequest AdServiceMobile::CreateAdRequest() {
    Engine::AdRequest request;
    // The answer is read anew for each request, so a change takes effect with the next ad that is
    // loaded.
    if (DeviceUtil::IsGDPRCountry() && !GetGDPRConsent()) request.extras["npa"] = "1";
    return request;
}

std::unique_ptr<Engine::Ad> AdServiceMobile::CreateAd(AdKind kind, Engine::Delegate<void(Engine::AdEvent)> onEvent) {
    Engine::AdPlacement placement{kind};
    switch (kind) {
        case AdKind::Banner:
            ++reqCountBanner;
            placement.unitId = OptionOf(options, "BANNER");
            placement.size = AdNetwork::current().adaptiveBannerSize();
            placement.atTop = adBannerPositionType == AdBannerPositionType::Top;
            break;
        case AdKind::Interstitial:
            ++reqCountInterstitial;
            placement.unitId = OptionOf(options, "INTERSTITIAL");
            break;
        case AdKind::RewardedVideo:
            ++reqCountRewardVideo;
            placement.unitId = OptionOf(options, "VIDEO");
            break;
    }
    auto ad = AdNetwork::current().CreateAd(std::move(placement));
    // Attached before `Load`, so that no event of the loading can be missed.
    ad->onEvent = std::move(onEvent);
    ad->Load(CreateAdRequest());
    return ad;
}

void AdServiceMobile::ShowBanner(bool forceReload) {
    if (!inited || isPurchasedNoAds) return;
    // Done before the delay is asked, so a forced reload removes the old banner even when the new
    // one has to wait.
    if (forceReload) DestroyBanner();
    if (!bannerDelay.Admit({this, [this] { ShowBanner(true); }})) return;

    if (bannerReady) {
        banner->Show();
    } else {
        // A banner that is still loading is dropped here too: two calls before the first has
        // loaded make two requests, and `reqCountBanner` grows by 2.
        DestroyBanner();
        banner = CreateAd(AdKind::Banner, {this, &AdServiceMobile::OnBannerEvent});
    }
    bannerVisible = true;
}

void AdServiceMobile::OnBannerEvent(Engine::AdEvent event) {
    // A banner that failed stays away until the next `ShowBanner` asks for a new one.
    if (event == Engine::AdEvent::FailedToLoad) bannerReady = bannerVisible = false;
    if (event != Engine::AdEvent::Loaded) return;
    bannerReady = true;
    // The network shows whatever has loaded, although the screen that asked for it may be gone.
    if (!bannerVisible) banner->Hide();
}

void AdServiceMobile::HideBanner(bool forceDestroy) {
    if (!inited) return;
    // Otherwise a show that waits for the delay would bring the banner back after this call.
    bannerDelay.Cancel();
    if (isVisibleBanner()) banner->Hide();
    // For a banner that is still loading this is what counts: `OnBannerEvent` finds it false and
    // hides the banner once it has loaded.
    bannerVisible = false;
    if (forceDestroy) DestroyBanner();
}

void AdServiceMobile::DestroyBanner() {
    banner.reset();
    bannerReady = false;
    bannerVisible = false;
}

void AdServiceMobile::SetNoAdsPurchased(bool purchased) {
    isPurchasedNoAds = purchased;
    if (purchased) HideBanner(true);
}

const std::string& AdServiceMobile::GetTestDeviceId() {
    if (deviceId.empty())
        deviceId = Engine::Text::ToUpper(ConvertUtil::MD5Sum(DeviceUtil::GetApplicationContext().secureDeviceId()));
    return deviceId;
}

} // namespace Tavrin

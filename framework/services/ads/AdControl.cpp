#include "framework/services/ads/AdControl.h"

#include "framework/services/ads/AdServiceMobile.h"
#include "platform/assets/Fields.h"

namespace Tavrin {

void AdControl::Describe(Engine::Fields& fields) {
    using Engine::Fields;
    fields.AddAction("ShowBanner",
                     Fields::NamedAction(this, [this](const std::string& reload) { ShowBanner(reload == "true"); }));
    fields.AddAction("HideBanner",
                     Fields::NamedAction(this, [this](const std::string& destroy) { HideBanner(destroy == "true"); }));
    fields.AddAction("FetchInterstitial", {this, &AdControl::FetchInterstitial});
    fields.AddAction("CancelInterstitial", {this, &AdControl::CancelInterstitial});
    fields.AddAction("FetchRewardVideo", {this, &AdControl::FetchRewardVideo});
    fields.AddAction("CancelRewardVideo", {this, &AdControl::CancelRewardVideo});
    fields.AddAction("FetchAll", {this, &AdControl::FetchAll});
    fields.AddAction("OpenTestSuite", {this, &AdControl::OpenTestSuite});
}

void AdControl::Init(const ServiceOptions& options, bool disabledDefaultAd, bool checkGDPRConsent, bool autoFetch,
                     AdCallback onInitialized) {
    if (!service) service = std::make_shared<AdServiceMobile>();
    service->Init(options, disabledDefaultAd, checkGDPRConsent, autoFetch, std::move(onInitialized));
}

void AdControl::Init(std::shared_ptr<AdServiceImpl> impl, const ServiceOptions& options, bool disabledDefaultAd,
                     bool checkGDPRConsent, bool autoFetch, AdCallback onInitialized) {
    SetImpl(std::move(impl));
    Init(options, disabledDefaultAd, checkGDPRConsent, autoFetch, std::move(onInitialized));
}

void AdControl::SetGDPRConsent(bool confirm) {
    if (!service) return AdServiceImpl::StoreGDPRConsent(confirm);
    service->SetGDPRConsent(confirm);
}

void AdControl::SetFirstBannerDelay(int duration) {
    if (service) service->SetFirstBannerDelay(duration);
}

void AdControl::SetBannerPosition(AdBannerPositionType position) {
    if (service) service->SetBannerPosition(position);
}

void AdControl::ShowBanner(bool forceReload) {
    if (service) service->ShowBanner(forceReload);
}

void AdControl::HideBanner(bool forceDestroy) {
    if (service) service->HideBanner(forceDestroy);
}

void AdControl::ShowInterstitial(AdCallback onComplete, int timeout) {
    if (!service) return onComplete(false);
    service->ShowInterstitial(std::move(onComplete), timeout);
}

void AdControl::CancelInterstitial() {
    if (service) service->CancelInterstitial();
}

void AdControl::FetchInterstitial() {
    if (service) service->FetchInterstitial();
}

void AdControl::ShowRewardVideo(AdCallback onComplete, int timeout) {
    if (!service) return onComplete(false);
    service->ShowRewardVideo(std::move(onComplete), timeout);
}

void AdControl::CancelRewardVideo() {
    if (service) service->CancelRewardVideo();
}

void AdControl::FetchRewardVideo() {
    if (service) service->FetchRewardVideo();
}

void AdControl::FetchAll() {
    if (service) service->FetchAll();
}

void AdControl::SetNoAdsPurchased(bool purchased) {
    if (service) service->SetNoAdsPurchased(purchased);
}

void AdControl::OpenTestSuite() {
    if (service) service->OpenTestSuite();
}

} // namespace Tavrin

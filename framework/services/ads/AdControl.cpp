/*
 * Passes each call on to the current `AdServiceImpl` and turns text actions into such calls. Most
 * commands given before a service exists are dropped and not remembered, so settings such as the
 * banner's position belong after `Init`. Two cases differ: a show reports failure at once, and
 * consent is stored for later.
 */
#include "framework/services/ads/AdControl.h"

#include "framework/services/ads/AdServiceMobile.h"
#include "platform/assets/Fields.h"
#include "platform/base/text/NumberText.h"

namespace Tavrin {
namespace {

// "5" gives 5, while an empty or unreadable text gives the default. A negative number is passed on
// unchanged.
int LoadTimeout(const std::string& seconds) {
    return Engine::TryParse<int>(seconds, Engine::Culture::Invariant()).value_or(AdServiceImpl::DEFAULT_TIMEOUT);
}

} // namespace

void AdControl::Describe(Engine::Fields& fields) {
    using Engine::Culture;
    using Engine::Fields;
    using Engine::TryParse;
    // Only the exact text "true" sets a flag, here and in the other flag actions; "True", "1" or
    // nothing at all count as false.
    fields.AddAction("ShowBanner",
                     Fields::NamedAction(this, [this](const std::string& reload) { ShowBanner(reload == "true"); }));
    fields.AddAction("HideBanner",
                     Fields::NamedAction(this, [this](const std::string& destroy) { HideBanner(destroy == "true"); }));
    fields.AddAction("SetBannerPosition", Fields::NamedAction(this, [this](const std::string& edge) {
                         // Any text other than "Top" means the bottom.
                         SetBannerPosition(edge == "Top" ? AdBannerPositionType::Top : AdBannerPositionType::Bottom);
                     }));
    fields.AddAction("SetFirstBannerDelay", Fields::NamedAction(this, [this](const std::string& seconds) {
                         // A text that is not a number means no delay.
                         SetFirstBannerDelay(TryParse<int>(seconds, Culture::Invariant()).value_or(0));
                     }));
    // Nobody hears how these two end: the entry's "ShowInterstitial:5" waits five seconds for the ad to load.
    fields.AddAction("ShowInterstitial", Fields::NamedAction(this, [this](const std::string& timeout) {
                         ShowInterstitial(nullptr, LoadTimeout(timeout));
                     }));
    fields.AddAction("ShowRewardVideo", Fields::NamedAction(this, [this](const std::string& timeout) {
                         ShowRewardVideo(nullptr, LoadTimeout(timeout));
                     }));
    fields.AddAction("FetchInterstitial", {this, &AdControl::FetchInterstitial});
    fields.AddAction("CancelInterstitial", {this, &AdControl::CancelInterstitial});
    fields.AddAction("FetchRewardVideo", {this, &AdControl::FetchRewardVideo});
    fields.AddAction("CancelRewardVideo", {this, &AdControl::CancelRewardVideo});
    fields.AddAction("FetchAll", {this, &AdControl::FetchAll});
    fields.AddAction("OpenTestSuite", {this, &AdControl::OpenTestSuite});
    // Any text but "true" is passed on as a refusal, not ignored.
    fields.AddAction("SetGDPRConsent",
                     Fields::NamedAction(this, [this](const std::string& given) { SetGDPRConsent(given == "true"); }));
    fields.AddAction("SetNoAdsPurchased", Fields::NamedAction(this, [this](const std::string& purchased) {
                         SetNoAdsPurchased(purchased == "true");
                     }));
}

void AdControl::Init(const ServiceOptions& options, bool disabledDefaultAd, bool checkGDPRConsent, bool autoFetch,
                     AdCallback onInitialized) {
    // A service set earlier by `SetImpl` or a former `Init` stays, so calling this again
    // initializes the same object once more.
    if (!service) service = std::make_shared<AdServiceMobile>();
    service->Init(options, disabledDefaultAd, checkGDPRConsent, autoFetch, std::move(onInitialized));
}

void AdControl::Init(std::shared_ptr<AdServiceImpl> impl, const ServiceOptions& options, bool disabledDefaultAd,
                     bool checkGDPRConsent, bool autoFetch, AdCallback onInitialized) {
    // The service must be in place before the other `Init` runs, or that one would create an
    // `AdServiceMobile`. A null `impl` leads to just that. Listeners are held by the service, so
    // those added to the previous one do not carry over.
    SetImpl(std::move(impl));
    Init(options, disabledDefaultAd, checkGDPRConsent, autoFetch, std::move(onInitialized));
}

// The static store takes the answer while there is no service, so a choice made before ads start
// is kept. Later the service gets it, and can act on it.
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
    // The callback runs before this method returns, so the caller must have its own state ready
    // before asking for a show.
    if (!service) return onComplete(false);
    service->ShowInterstitial(std::move(onComplete), timeout);
}

void AdControl::CancelInterstitial() {
    if (service) service->CancelInterstitial();
}

void AdControl::FetchInterstitial() {
    if (service) service->FetchInterstitial();
}

// Follows the same path as an interstitial. The caller should grant the reward on true alone,
// since false also covers a missing service.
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

// Has no effect before there is a service; for a purchase known at the start, `disabledDefaultAd`
// of `Init` is the way to pass it on.
void AdControl::SetNoAdsPurchased(bool purchased) {
    if (service) service->SetNoAdsPurchased(purchased);
}

void AdControl::OpenTestSuite() {
    if (service) service->OpenTestSuite();
}

} // namespace Tavrin

/*
 * Imitates ads without loading any: a banner is just a flag, and a full-screen ad is a short wait
 * that ends in success.
 */
#include "framework/services/ads/AdServiceEditor.h"

#include "framework/runtime/tasks/TaskUtil.h"

namespace Tavrin {
namespace {

constexpr float SIMULATED_SHOW_SECONDS = 0.5f;

} // namespace

void AdServiceEditor::Init(const ServiceOptions& units, bool noAds, bool, bool, AdCallback onDone) {
    options = units;
    isPurchasedNoAds = noAds;
    // The listener has to be added before `NotifyInitialized`, and `inited` set, so that it is
    // told and can show ads at once.
    if (onDone) onInitialized().AddListener(std::move(onDone));
    inited = true;
    NotifyInitialized();
}

void AdServiceEditor::ShowBanner(bool forceReload) {
    if (!inited || isPurchasedNoAds) return;
    if (forceReload) bannerVisible = false;
    // When the delay does not admit the banner yet, the callback handed over asks for it again.
    if (bannerDelay.Admit({this, [this] { ShowBanner(true); }})) bannerVisible = true;
}

void AdServiceEditor::HideBanner(bool) {
    bannerDelay.Cancel();
    bannerVisible = false;
}

void AdServiceEditor::Simulate(const AdCallback& onComplete) const {
    if (!inited) return onComplete(false);
    // Copies the callback, because the reference may be gone when the delayed call runs.
    const auto succeed = [onComplete] { onComplete(true); };
    TaskUtil::DelayCall(SIMULATED_SHOW_SECONDS, succeed, true);
}

} // namespace Tavrin

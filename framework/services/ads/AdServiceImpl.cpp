/*
 * Keeps the player's consent answer in the encrypted preferences and tells one-shot listeners
 * about ad events.
 */
#include "framework/services/ads/AdServiceImpl.h"

#include "platform/base/Log.h"

#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"

namespace Tavrin {

bool AdServiceImpl::GetGDPRConsent() {
    // With nothing stored the default 0 applies, so an unanswered question counts as refused.
    return EncryptedPlayerPrefs::GetInt(PF_KEY_GDPR_CONSENT, 0) == 1;
}

void AdServiceImpl::StoreGDPRConsent(bool confirm) {
    EncryptedPlayerPrefs::SetInt(PF_KEY_GDPR_CONSENT, confirm);
}

bool AdServiceImpl::available() const {
    return isInited() && DeviceUtil::CanUseInternet();
}

void AdServiceImpl::FetchAll() {
    FetchInterstitial();
    FetchRewardVideo();
}

void AdServiceImpl::NotifyInitialized() {
    Engine::Log::Guard([&] { initialized.Dispatch(true); });
    // Listeners go after one dispatch, so one added later hears only a later call.
    initialized.RemoveAll();
}

void AdServiceImpl::NotifyOpenedAd(float loadSeconds) {
    Engine::Log::Guard([&] { openedAd.Dispatch(loadSeconds); });
    openedAd.RemoveAll();
}

} // namespace Tavrin

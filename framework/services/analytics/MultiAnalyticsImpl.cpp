/*
 * Fans each call out to the added implementations, one after another, with the arguments passed on
 * as they came. Each member decides for itself whether it is ready and how to build its event, so
 * one that drops a call does not affect the rest. The list `impls` is the only state added here;
 * while it is empty, calls have no effect. The methods loop over that list directly, so a member
 * must not cause an `AddImpl` during a call, as growing the vector would invalidate the iterators.
 */
#include "framework/services/analytics/MultiAnalyticsImpl.h"

namespace Tavrin {

// The pointer must not be null, since the loops call through it unchecked. An object added twice
// reports twice. Returning `*this` lets calls be chained.
MultiAnalyticsImpl& MultiAnalyticsImpl::AddImpl(std::shared_ptr<AnalyticsImpl> impl) {
    impls.push_back(std::move(impl));
    return *this;
}

void MultiAnalyticsImpl::TrackClientError(const std::string& code, const std::string& where, const std::string& desc) {
    for (const auto& impl : impls) impl->TrackClientError(code, where, desc);
}

void MultiAnalyticsImpl::TrackServerError(const std::string& code, const std::string& where, const std::string& desc) {
    for (const auto& impl : impls) impl->TrackServerError(code, where, desc);
}

void MultiAnalyticsImpl::RecordCustomException(const std::string& name, const std::string& reason,
                                               const std::string& stackTrace) {
    for (const auto& impl : impls) impl->RecordCustomException(name, reason, stackTrace);
}

// The frames are passed on as they are, so a member can use them directly; one built on
// `EventAnalyticsImpl` turns them into text itself.
void MultiAnalyticsImpl::RecordCustomException(const std::string& name, const std::string& reason,
                                               const StackTrace& stackTrace) {
    for (const auto& impl : impls) impl->RecordCustomException(name, reason, stackTrace);
}

void MultiAnalyticsImpl::SetUserId(const std::string& uid, const std::string& name) {
    // A member that is not ready may ignore this: `AppPlatformImpl` returns early until its check
    // has passed, so an id set before then does not reach its service.
    for (const auto& impl : impls) impl->SetUserId(uid, name);
}

void MultiAnalyticsImpl::TrackLogin(const std::string& uid, const std::string& platformType) {
    for (const auto& impl : impls) impl->TrackLogin(uid, platformType);
}

void MultiAnalyticsImpl::TrackView(const std::string& view, const std::string& extra) {
    for (const auto& impl : impls) impl->TrackView(view, extra);
}

void MultiAnalyticsImpl::TrackPromotionClickDownload(const std::string& appId) {
    for (const auto& impl : impls) impl->TrackPromotionClickDownload(appId);
}

void MultiAnalyticsImpl::TrackPromotionInstalled(const std::string& appId) {
    for (const auto& impl : impls) impl->TrackPromotionInstalled(appId);
}

void MultiAnalyticsImpl::TrackSocial(const std::string& action, int amount) {
    for (const auto& impl : impls) impl->TrackSocial(action, amount);
}

void MultiAnalyticsImpl::TrackWatchAds(const std::string& view) {
    for (const auto& impl : impls) impl->TrackWatchAds(view);
}

// The table is const and goes to each member in this form, so each converts it, or not, by its own
// needs, and none sees keys added by another.
void MultiAnalyticsImpl::TrackWatchAds(const std::string& view, const ObjectTable& parameters) {
    for (const auto& impl : impls) impl->TrackWatchAds(view, parameters);
}

// The members get the same table in turn, so keys that one adds are there for the next. After a
// first `EventAnalyticsImpl` member has set "cid", a second finds it and writes the same value
// over it.
void MultiAnalyticsImpl::TrackWatchAds(const std::string& view, StringTable& parameters) {
    for (const auto& impl : impls) impl->TrackWatchAds(view, parameters);
}

void MultiAnalyticsImpl::TrackWatchAdsComplete(const std::string& view) {
    for (const auto& impl : impls) impl->TrackWatchAdsComplete(view);
}

void MultiAnalyticsImpl::TrackWatchAdsComplete(const std::string& view, const ObjectTable& parameters) {
    for (const auto& impl : impls) impl->TrackWatchAdsComplete(view, parameters);
}

void MultiAnalyticsImpl::TrackWatchAdsComplete(const std::string& view, StringTable& parameters) {
    for (const auto& impl : impls) impl->TrackWatchAdsComplete(view, parameters);
}

void MultiAnalyticsImpl::TrackBuy(const std::string& item, int amount, const std::string& where) {
    for (const auto& impl : impls) impl->TrackBuy(item, amount, where);
}

void MultiAnalyticsImpl::TrackBuyComplete(const std::string& item, int amount, const std::string& where) {
    for (const auto& impl : impls) impl->TrackBuyComplete(item, amount, where);
}

void MultiAnalyticsImpl::TrackUse(const std::string& item, int amount, const std::string& where) {
    for (const auto& impl : impls) impl->TrackUse(item, amount, where);
}

void MultiAnalyticsImpl::TrackPurchasing(const std::string& productId, float price, const std::string& desc) {
    for (const auto& impl : impls) impl->TrackPurchasing(productId, price, desc);
}

void MultiAnalyticsImpl::TrackPurchaseComplete(const std::string& productId, float price, const std::string& desc) {
    for (const auto& impl : impls) impl->TrackPurchaseComplete(productId, price, desc);
}

void MultiAnalyticsImpl::TrackTutorial(int tutorialId) {
    for (const auto& impl : impls) impl->TrackTutorial(tutorialId);
}

void MultiAnalyticsImpl::TrackTutorialStart(int tutorialId) {
    for (const auto& impl : impls) impl->TrackTutorialStart(tutorialId);
}

void MultiAnalyticsImpl::TrackTutorialEnd(int tutorialId) {
    for (const auto& impl : impls) impl->TrackTutorialEnd(tutorialId);
}

void MultiAnalyticsImpl::TrackPlaying(int gameId) {
    for (const auto& impl : impls) impl->TrackPlaying(gameId);
}

void MultiAnalyticsImpl::TrackPlayingStart(int gameId) {
    for (const auto& impl : impls) impl->TrackPlayingStart(gameId);
}

void MultiAnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear) {
    for (const auto& impl : impls) impl->TrackPlayingEnd(gameId, score, clear);
}

void MultiAnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, const ObjectTable& parameters) {
    for (const auto& impl : impls) impl->TrackPlayingEnd(gameId, score, clear, parameters);
}

// With two `EventAnalyticsImpl` members and game 7, the first sets "cid" to PLAYING_7 along with
// "success" and "score"; the second sets the same three keys again, so nothing is doubled.
void MultiAnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, StringTable& parameters) {
    for (const auto& impl : impls) impl->TrackPlayingEnd(gameId, score, clear, parameters);
}

void MultiAnalyticsImpl::TrackCustomEvent(const std::string& eventName) {
    for (const auto& impl : impls) impl->TrackCustomEvent(eventName);
}

void MultiAnalyticsImpl::TrackCustomEvent(const std::string& eventName, const ObjectTable& parameters) {
    for (const auto& impl : impls) impl->TrackCustomEvent(eventName, parameters);
}

// Unlike the other string forms this one is const, so members cannot pass keys to each other
// through it.
void MultiAnalyticsImpl::TrackCustomEvent(const std::string& eventName, const StringTable& parameters) {
    for (const auto& impl : impls) impl->TrackCustomEvent(eventName, parameters);
}

} // namespace Tavrin

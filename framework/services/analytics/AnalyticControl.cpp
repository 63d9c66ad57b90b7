/*
 * Holds the current analytics implementation and forwards every tracking call to it. The two
 * `Init` forms put it in place, and each forwarder tests the pointer first. An event tracked too
 * early is therefore lost without a word: nothing is queued for later. Parameter tables are passed
 * on in the form in which they came; turning one form into the other is the business of
 * `AnalyticsImpl`. A new tracking call needs the same null test here and a method of the same
 * shape there.
 */
#include "framework/services/analytics/AnalyticControl.h"

#include "framework/services/analytics/DefaultAnalyticsImpl.h"

namespace Tavrin::AnalyticControl {
namespace {

// Shared ownership lets whoever installed an implementation keep hold of it too. It is empty until
// an `Init` fills it.
std::shared_ptr<AnalyticsImpl> current;

} // namespace

void Init(const ServiceOptions& options) {
    // Repeated calls are harmless once `isInitialized` is set. An implementation that has not got
    // that far is replaced by a new default one, even if it was installed through the other
    // `Init`.
    if (!current || !current->isInitialized) Init(std::make_shared<DefaultAnalyticsImpl>(), options);
}

void Init(std::shared_ptr<AnalyticsImpl> impl, const ServiceOptions& options) {
    // Assigned before it is initialised, so events tracked from within its own `Init` already
    // reach it. The previous implementation loses this share, and is destroyed if nobody else
    // holds one.
    current = std::move(impl);
    if (current) current->Init(options);
}

AnalyticsImpl* impl() {
    // The pointer carries no ownership. It is good only while the implementation stays installed
    // or someone else shares it, so it should not be kept across another `Init`.
    return current.get();
}

void TrackClientError(const std::string& code, const std::string& where, const std::string& desc) {
    if (current) current->TrackClientError(code, where, desc);
}

void TrackServerError(const std::string& code, const std::string& where, const std::string& desc) {
    if (current) current->TrackServerError(code, where, desc);
}

void RecordCustomException(const std::string& name, const std::string& reason, const std::string& stackTrace) {
    // `current` is read without a lock, so a thread other than the main one may come here only
    // when no `Init` is running.
    if (current) current->RecordCustomException(name, reason, stackTrace);
}

void RecordCustomException(const std::string& name, const std::string& reason, const StackTrace& stackTrace) {
    // The trace goes on as an object, which leaves it to the implementation how to turn it into
    // text.
    if (current) current->RecordCustomException(name, reason, stackTrace);
}

void SetUserId(const std::string& uid, const std::string& name) {
    if (current) current->SetUserId(uid, name);
}

void TrackLogin(const std::string& uid, const std::string& platformType) {
    if (current) current->TrackLogin(uid, platformType);
}

void TrackView(const std::string& view, const std::string& extra) {
    if (current) current->TrackView(view, extra);
}

void TrackPromotionClickDownload(const std::string& appId) {
    if (current) current->TrackPromotionClickDownload(appId);
}

void TrackPromotionInstalled(const std::string& appId) {
    if (current) current->TrackPromotionInstalled(appId);
}

void TrackSocial(const std::string& action, int amount) {
    if (current) current->TrackSocial(action, amount);
}

void TrackWatchAds(const std::string& view) {
    if (current) current->TrackWatchAds(view);
}

void TrackWatchAds(const std::string& view, const ObjectTable& parameters) {
    if (current) current->TrackWatchAds(view, parameters);
}

void TrackWatchAds(const std::string& view, StringTable& parameters) {
    // The table is not copied here, so what an implementation adds to it is seen by the caller.
    if (current) current->TrackWatchAds(view, parameters);
}

void TrackWatchAdsComplete(const std::string& view) {
    if (current) current->TrackWatchAdsComplete(view);
}

void TrackWatchAdsComplete(const std::string& view, const ObjectTable& parameters) {
    if (current) current->TrackWatchAdsComplete(view, parameters);
}

void TrackWatchAdsComplete(const std::string& view, StringTable& parameters) {
    if (current) current->TrackWatchAdsComplete(view, parameters);
}

void TrackBuy(const std::string& item, int amount, const std::string& where) {
    if (current) current->TrackBuy(item, amount, where);
}

void TrackBuyComplete(const std::string& item, int amount, const std::string& where) {
    if (current) current->TrackBuyComplete(item, amount, where);
}

void TrackUse(const std::string& item, int amount, const std::string& where) {
    if (current) current->TrackUse(item, amount, where);
}

void TrackPurchasing(const std::string& productId, float price, const std::string& desc) {
    if (current) current->TrackPurchasing(productId, price, desc);
}

void TrackPurchaseComplete(const std::string& productId, float price, const std::string& desc) {
    if (current) current->TrackPurchaseComplete(productId, price, desc);
}

void TrackTutorial(int tutorialId) {
    if (current) current->TrackTutorial(tutorialId);
}

void TrackTutorialStart(int tutorialId) {
    if (current) current->TrackTutorialStart(tutorialId);
}

void TrackTutorialEnd(int tutorialId) {
    if (current) current->TrackTutorialEnd(tutorialId);
}

void TrackPlaying(int gameId) {
    if (current) current->TrackPlaying(gameId);
}

void TrackPlayingStart(int gameId) {
    if (current) current->TrackPlayingStart(gameId);
}

void TrackPlayingEnd(int gameId, float score, bool clear) {
    if (current) current->TrackPlayingEnd(gameId, score, clear);
}

void TrackPlayingEnd(int gameId, float score, bool clear, const ObjectTable& parameters) {
    if (current) current->TrackPlayingEnd(gameId, score, clear, parameters);
}

void TrackPlayingEnd(int gameId, float score, bool clear, StringTable& parameters) {
    if (current) current->TrackPlayingEnd(gameId, score, clear, parameters);
}

void TrackCustomEvent(const std::string& eventName) {
    if (current) current->TrackCustomEvent(eventName);
}

void TrackCustomEvent(const std::string& eventName, const ObjectTable& parameters) {
    if (current) current->TrackCustomEvent(eventName, parameters);
}

void TrackCustomEvent(const std::string& eventName, const StringTable& parameters) {
    // Unlike the other text tables this one is passed as const, so the caller's table can't be
    // changed through it.
    if (current) current->TrackCustomEvent(eventName, parameters);
}

} // namespace Tavrin::AnalyticControl

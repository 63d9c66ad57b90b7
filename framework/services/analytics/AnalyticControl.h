/*
 * Declares the tracking calls as free functions over one hidden implementation, so that game code
 * needs neither an object nor a null test. Events with details of their own take a parameter table
 * in one of two forms, mixed values or plain texts, and the type of the argument picks the
 * overload. Optional texts at the end default to empty and are handed on as empty strings.
 */
#pragma once

#include <memory>

#include "framework/services/analytics/AnalyticsImpl.h"

/// The one door to analytics. Every call goes to the current `AnalyticsImpl`, and does nothing before there is one.
/// `RecordCustomException` may be called on any thread; the rest belongs to the main thread.
namespace Tavrin::AnalyticControl {

/// Starts the default implementation, unless the current one is initialised.
void Init(const ServiceOptions& options);
// Replaces the current implementation even if it is initialised, and then initialises the new one.
// A null `impl` is allowed: it turns the calls below into no-ops until the next `Init`.
void Init(std::shared_ptr<AnalyticsImpl> impl, const ServiceOptions& options);
/// Null before the first `Init`.
AnalyticsImpl* impl();

void TrackClientError(const std::string& code, const std::string& where, const std::string& desc = {});
void TrackServerError(const std::string& code, const std::string& where, const std::string& desc = {});
void RecordCustomException(const std::string& name, const std::string& reason, const std::string& stackTrace);
void RecordCustomException(const std::string& name, const std::string& reason, const StackTrace& stackTrace);
void SetUserId(const std::string& uid, const std::string& name);
void TrackLogin(const std::string& uid, const std::string& platformType = {});
void TrackView(const std::string& view, const std::string& extra = {});
void TrackPromotionClickDownload(const std::string& appId);
void TrackPromotionInstalled(const std::string& appId);
void TrackSocial(const std::string& action, int amount);
void TrackWatchAds(const std::string& view);
void TrackWatchAds(const std::string& view, const ObjectTable& parameters);
// The table has to be a named, modifiable one: a temporary or a const table does not bind to this
// reference.
void TrackWatchAds(const std::string& view, StringTable& parameters);
void TrackWatchAdsComplete(const std::string& view);
void TrackWatchAdsComplete(const std::string& view, const ObjectTable& parameters);
void TrackWatchAdsComplete(const std::string& view, StringTable& parameters);
void TrackBuy(const std::string& item, int amount, const std::string& where = {});
void TrackBuyComplete(const std::string& item, int amount, const std::string& where = {});
void TrackUse(const std::string& item, int amount, const std::string& where = {});
void TrackPurchasing(const std::string& productId, float price, const std::string& desc = {});
void TrackPurchaseComplete(const std::string& productId, float price, const std::string& desc = {});
void TrackTutorial(int tutorialId);
void TrackTutorialStart(int tutorialId);
void TrackTutorialEnd(int tutorialId);
void TrackPlaying(int gameId);
void TrackPlayingStart(int gameId);
void TrackPlayingEnd(int gameId, float score, bool clear);
void TrackPlayingEnd(int gameId, float score, bool clear, const ObjectTable& parameters);
void TrackPlayingEnd(int gameId, float score, bool clear, StringTable& parameters);
void TrackCustomEvent(const std::string& eventName);
// A bare `{}` fits this overload and the next equally well and does not compile, so an empty table
// has to be given with its type.
void TrackCustomEvent(const std::string& eventName, const ObjectTable& parameters);
void TrackCustomEvent(const std::string& eventName, const StringTable& parameters);

} // namespace Tavrin::AnalyticControl

/*
 * Stands between the operations and a concrete service: the public methods build named events, and
 * a subclass supplies the delivery. Control runs from a `Track` method to the protected
 * `DeliverEvent` or `DeliverError`, so a subclass need implement only `DeliverEvent` and
 * `CanLogging`. `SetUserId` and `TrackPurchaseComplete` are not handled here and do nothing unless
 * a subclass overrides them. The using-declarations keep the base's `ObjectTable` overloads
 * visible, which the overrides of the same names would otherwise hide.
 */
#pragma once

#include "framework/services/analytics/AnalyticsImpl.h"

namespace Tavrin {

/// Turns the operations into the framework's named events. A subclass delivers them to its service.
class EventAnalyticsImpl : public AnalyticsImpl {
public:
    using AnalyticsImpl::TrackCustomEvent;
    using AnalyticsImpl::TrackPlayingEnd;
    using AnalyticsImpl::TrackWatchAds;
    using AnalyticsImpl::TrackWatchAdsComplete;

    // Matches the overloads below, which take a `StringTable`; change the two together.
    AnalyticParameterType parameterType() const override { return AnalyticParameterType::StringString; }
    // The event methods here do not ask it. A subclass that must hold events back does so in
    // `DeliverEvent`, as `AppPlatformImpl` does.
    virtual bool CanLogging() const = 0;

    void TrackClientError(const std::string& code, const std::string& where, const std::string& desc) override;
    void TrackServerError(const std::string& code, const std::string& where, const std::string& desc) override;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::string& stackTrace) override;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const StackTrace& stackTrace) override;
    void TrackLogin(const std::string& uid, const std::string& platformType) override;
    void TrackView(const std::string& view, const std::string& extra) override;
    void TrackPromotionClickDownload(const std::string& appId) override;
    void TrackPromotionInstalled(const std::string& appId) override;
    void TrackSocial(const std::string& action, int amount) override;
    void TrackWatchAds(const std::string& view) override;
    // `parameters` gains "cid", so a table that is used again still carries the key from the last
    // call.
    void TrackWatchAds(const std::string& view, StringTable& parameters) override;
    void TrackWatchAdsComplete(const std::string& view) override;
    void TrackWatchAdsComplete(const std::string& view, StringTable& parameters) override;
    void TrackBuy(const std::string& item, int amount, const std::string& where) override;
    void TrackBuyComplete(const std::string& item, int amount, const std::string& where) override;
    void TrackUse(const std::string& item, int amount, const std::string& where) override;
    void TrackPurchasing(const std::string& productId, float price, const std::string& desc) override;
    void TrackTutorial(int tutorialId) override;
    void TrackTutorialStart(int tutorialId) override;
    void TrackTutorialEnd(int tutorialId) override;
    void TrackPlaying(int gameId) override;
    void TrackPlayingStart(int gameId) override;
    void TrackPlayingEnd(int gameId, float score, bool clear) override;
    void TrackPlayingEnd(int gameId, float score, bool clear, StringTable& parameters) override;
    void TrackCustomEvent(const std::string& eventName) override;
    void TrackCustomEvent(const std::string& eventName, const StringTable& parameters) override;

protected:
    // The one way out for events, errors included unless `DeliverError` is overridden. The table
    // is const because it may be the caller's own, as in `TrackCustomEvent`.
    virtual void DeliverEvent(const std::string& name, const StringTable& parameters) = 0;
    /// As an ordinary event, unless the service has a better place for errors.
    virtual void DeliverError(const std::string& name, const StringTable& parameters) {
        DeliverEvent(name, parameters);
    }
};

} // namespace Tavrin

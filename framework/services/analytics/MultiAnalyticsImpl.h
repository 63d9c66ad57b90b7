/*
 * Declares a composite that looks like a single implementation to its callers. It derives from
 * `AnalyticsImpl` directly and not from `EventAnalyticsImpl`, as it builds no events and leaves
 * the tables to its members. It overrides each operation of the base except `Init` and
 * `parameterType`. An operation added to the base needs an override here too, or an empty default
 * there would swallow the call before it reached a member.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/services/analytics/AnalyticsImpl.h"

namespace Tavrin {

/// Repeats every call on each of its members, oldest first, so that one facade can feed several services.
///
/// It starts none of them and never counts as initialised: install it with `AnalyticControl::Init(impl, options)`,
/// after the last member was added. An exception out of a member keeps the call from the later ones.
class MultiAnalyticsImpl final : public AnalyticsImpl {
public:
    // Shares ownership of `impl`, which therefore lives at least as long as this object, even if
    // the caller lets go of it. There is no call to take a member out again.
    MultiAnalyticsImpl& AddImpl(std::shared_ptr<AnalyticsImpl> impl);

    void TrackClientError(const std::string& code, const std::string& where, const std::string& desc) override;
    void TrackServerError(const std::string& code, const std::string& where, const std::string& desc) override;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::string& stackTrace) override;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const StackTrace& stackTrace) override;
    void SetUserId(const std::string& uid, const std::string& name) override;
    void TrackLogin(const std::string& uid, const std::string& platformType) override;
    void TrackView(const std::string& view, const std::string& extra) override;
    void TrackPromotionClickDownload(const std::string& appId) override;
    void TrackPromotionInstalled(const std::string& appId) override;
    void TrackSocial(const std::string& action, int amount) override;
    void TrackWatchAds(const std::string& view) override;
    // Both table forms are overridden, so a table reaches the members in the form in which it
    // came, and no using-declaration is needed to keep an overload visible.
    void TrackWatchAds(const std::string& view, const ObjectTable& parameters) override;
    void TrackWatchAds(const std::string& view, StringTable& parameters) override;
    void TrackWatchAdsComplete(const std::string& view) override;
    void TrackWatchAdsComplete(const std::string& view, const ObjectTable& parameters) override;
    void TrackWatchAdsComplete(const std::string& view, StringTable& parameters) override;
    void TrackBuy(const std::string& item, int amount, const std::string& where) override;
    void TrackBuyComplete(const std::string& item, int amount, const std::string& where) override;
    void TrackUse(const std::string& item, int amount, const std::string& where) override;
    void TrackPurchasing(const std::string& productId, float price, const std::string& desc) override;
    void TrackPurchaseComplete(const std::string& productId, float price, const std::string& desc) override;
    void TrackTutorial(int tutorialId) override;
    void TrackTutorialStart(int tutorialId) override;
    void TrackTutorialEnd(int tutorialId) override;
    void TrackPlaying(int gameId) override;
    void TrackPlayingStart(int gameId) override;
    void TrackPlayingEnd(int gameId, float score, bool clear) override;
    void TrackPlayingEnd(int gameId, float score, bool clear, const ObjectTable& parameters) override;
    void TrackPlayingEnd(int gameId, float score, bool clear, StringTable& parameters) override;
    void TrackCustomEvent(const std::string& eventName) override;
    void TrackCustomEvent(const std::string& eventName, const ObjectTable& parameters) override;
    void TrackCustomEvent(const std::string& eventName, const StringTable& parameters) override;

private:
    // In the order of adding, which is also the order of the calls. Entries must not be null.
    std::vector<std::shared_ptr<AnalyticsImpl>> impls;
};

} // namespace Tavrin

#pragma once

#include <string>

#include "framework/services/ServiceOptions.h"
#include "platform/base/Json.h"
#include "platform/base/Object.h"
#include "platform/services/analytics/Analytics.h"

namespace Tavrin {

struct StackTrace;

/// The two forms of an event's parameters. Both keep their keys in the order in which they were set.
using StringTable = Engine::EventParameters;
using ObjectTable = nlohmann::ordered_map<std::string, Engine::Json>;

enum class AnalyticParameterType { Any, StringString, StringObject };

/// The operations of an analytics implementation, which by default do nothing.
///
/// An implementation overrides the form of table that it takes and names it in `parameterType`; calls in the other form
/// are converted here. A string table that is not const receives the keys that the event adds to it.
class AnalyticsImpl : public Engine::Object {
public:
    static constexpr const char* EVENT_ERROR_CLIENT = "ERROR_CLIENT";
    static constexpr const char* EVENT_ERROR_SEREVR = "ERROR_SEREVR";
    static constexpr const char* EVENT_CUSTOM_EXCEPTION = "CUSTOM_EXCEPTION";
    static constexpr const char* EVENT_LOGIN = "LOGIN";
    static constexpr const char* EVENT_PAGE_VIEW = "PAGE_VIEW";
    static constexpr const char* EVENT_PROMOTION_CLICK = "PROMOTION_CLICK";
    static constexpr const char* EVENT_PROMOTION_INSTALLED = "PROMOTION_INSTALLED";
    static constexpr const char* EVENT_SOCIAL = "SOCIAL";
    static constexpr const char* EVENT_WATCH = "WATCH";
    static constexpr const char* EVENT_WATCH_COMPLETE = "WATCH_COMPLETE";
    static constexpr const char* EVENT_BUY = "BUY";
    static constexpr const char* EVENT_BUY_COMPLETE = "BUY_COMPLETE";
    static constexpr const char* EVENT_USE = "USE";
    static constexpr const char* EVENT_PURCHASING = "PURCHASING";
    static constexpr const char* EVENT_TUTORIAL_COMPLETE = "TUTORIAL_COMPLETE";
    static constexpr const char* EVENT_GAME_PLAYING = "GAME_PLAYING";
    static constexpr const char* EVENT_GAME_CLEAR = "GAME_CLEAR";

    static StringTable ConvertParameters(const ObjectTable& parameters);
    static ObjectTable ConvertParameters(const StringTable& parameters);

    virtual AnalyticParameterType parameterType() const { return AnalyticParameterType::Any; }
    virtual AnalyticsImpl& Init(const ServiceOptions& /*options*/) { return *this; }

    virtual void TrackClientError(const std::string& /*code*/, const std::string& /*where*/,
                                  const std::string& /*desc*/) {}
    virtual void TrackServerError(const std::string& /*code*/, const std::string& /*where*/,
                                  const std::string& /*desc*/) {}
    virtual void RecordCustomException(const std::string& /*name*/, const std::string& /*reason*/,
                                       const std::string& /*stackTrace*/) {}
    virtual void RecordCustomException(const std::string& /*name*/, const std::string& /*reason*/,
                                       const StackTrace& /*stackTrace*/) {}
    virtual void SetUserId(const std::string& /*uid*/, const std::string& /*name*/) {}
    virtual void TrackLogin(const std::string& /*uid*/, const std::string& /*platformType*/) {}
    virtual void TrackView(const std::string& /*view*/, const std::string& /*extra*/) {}
    virtual void TrackPromotionClickDownload(const std::string& /*appId*/) {}
    virtual void TrackPromotionInstalled(const std::string& /*appId*/) {}
    virtual void TrackSocial(const std::string& /*action*/, int /*amount*/) {}
    virtual void TrackWatchAds(const std::string& /*view*/) {}
    virtual void TrackWatchAds(const std::string& view, const ObjectTable& parameters);
    virtual void TrackWatchAds(const std::string& view, StringTable& parameters);
    virtual void TrackWatchAdsComplete(const std::string& /*view*/) {}
    virtual void TrackWatchAdsComplete(const std::string& view, const ObjectTable& parameters);
    virtual void TrackWatchAdsComplete(const std::string& view, StringTable& parameters);
    virtual void TrackBuy(const std::string& /*item*/, int /*amount*/, const std::string& /*where*/) {}
    virtual void TrackBuyComplete(const std::string& /*item*/, int /*amount*/, const std::string& /*where*/) {}
    virtual void TrackUse(const std::string& /*item*/, int /*amount*/, const std::string& /*where*/) {}
    virtual void TrackPurchasing(const std::string& /*productId*/, float /*price*/, const std::string& /*desc*/) {}
    virtual void TrackPurchaseComplete(const std::string& /*productId*/, float /*price*/, const std::string& /*desc*/) {
    }
    virtual void TrackTutorial(int /*tutorialId*/) {}
    virtual void TrackTutorialStart(int /*tutorialId*/) {}
    virtual void TrackTutorialEnd(int /*tutorialId*/) {}
    virtual void TrackPlaying(int /*gameId*/) {}
    virtual void TrackPlayingStart(int /*gameId*/) {}
    virtual void TrackPlayingEnd(int /*gameId*/, float /*score*/, bool /*clear*/) {}
    virtual void TrackPlayingEnd(int gameId, float score, bool clear, const ObjectTable& parameters);
    virtual void TrackPlayingEnd(int gameId, float score, bool clear, StringTable& parameters);
    virtual void TrackCustomEvent(const std::string& /*eventName*/) {}
    virtual void TrackCustomEvent(const std::string& eventName, const ObjectTable& parameters);
    virtual void TrackCustomEvent(const std::string& eventName, const StringTable& parameters);

    /// Set by an implementation once its service is started.
    bool isInitialized = false;
};

/// The implementation for a service that is not linked in: it takes every call and reports nothing.
using EmptyAnalyticsImpl = AnalyticsImpl;

} // namespace Tavrin

#pragma once

#include "framework/services/analytics/EventAnalyticsImpl.h"

namespace Tavrin {

/// Reports through `Engine::AppPlatform` and the crash reporter, once the platform's dependencies have been checked.
/// `InitOnly` starts that platform for a program that needs it for other things and reports elsewhere.
class AppPlatformImpl : public EventAnalyticsImpl {
public:
    /// Does nothing while a check is under way or after one has succeeded.
    static void InitOnly();
    /// True once a check has ended, well or badly.
    static bool isFinishedCheckAndFixDependenciesAsync();

    AnalyticsImpl& Init(const ServiceOptions& options) override;
    bool CanLogging() const override { return isInitialized; }

    void TrackClientError(const std::string& code, const std::string& where, const std::string& desc) override;
    void SetUserId(const std::string& uid, const std::string& name) override;
    void TrackLogin(const std::string& uid, const std::string& platformType) override;
    void TrackPurchaseComplete(const std::string& productId, float price, const std::string& desc) override;

protected:
    void DeliverEvent(const std::string& name, const StringTable& parameters) override;
};

} // namespace Tavrin

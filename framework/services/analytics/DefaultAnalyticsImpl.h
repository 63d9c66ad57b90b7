#pragma once

#include "framework/services/analytics/EventAnalyticsImpl.h"

namespace Tavrin {

/// Reports through `Engine::Analytics`. It is what `AnalyticControl::Init` starts unless it is given another.
class DefaultAnalyticsImpl : public EventAnalyticsImpl {
public:
    /// Reads "API_KEY"; without it the service starts with an empty key.
    AnalyticsImpl& Init(const ServiceOptions& options) override;
    bool CanLogging() const override { return true; }

    void SetUserId(const std::string& uid, const std::string& name) override;
    void TrackPurchaseComplete(const std::string& productId, float price, const std::string& desc) override;

protected:
    void DeliverEvent(const std::string& name, const StringTable& parameters) override;
    void DeliverError(const std::string& name, const StringTable& parameters) override;
};

} // namespace Tavrin

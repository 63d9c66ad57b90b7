/*
 * Passes events, errors and payments straight to the analytics service, which `Init` starts once.
 * The sending methods do not test `isInitialized`, so `Init` has to come before them.
 */
#include "framework/services/analytics/DefaultAnalyticsImpl.h"

#include "framework/storage/device/DeviceUtil.h"

namespace Tavrin {

using Engine::Analytics;

AnalyticsImpl& DefaultAnalyticsImpl::Init(const ServiceOptions& options) {
    // A second call returns here, so later options have no effect.
    if (isInitialized) return *this;
    isInitialized = true;
    Analytics::current().Start(
        {.apiKey = OptionOf(options, "API_KEY"), .reportCrashes = true, .logLevel = Engine::LogLevel::Warning});
    Analytics::current().SetReportLocation(true);
    return *this;
}

void DefaultAnalyticsImpl::SetUserId(const std::string& uid, const std::string&) {
    Analytics::current().SetUserId(uid);
}

void DefaultAnalyticsImpl::TrackPurchaseComplete(const std::string& productId, float price, const std::string&) {
    Analytics::current().LogPayment({.productName = productId,
                                     .productId = productId,
                                     .quantity = 1,
                                     .price = price,
                                     .currency = DeviceUtil::GetCurrencyCode(),
                                     .transactionId = "transactionId"});
}

void DefaultAnalyticsImpl::DeliverEvent(const std::string& name, const StringTable& parameters) {
    Analytics::current().LogEvent(name, parameters);
}

// Both `at` lookups need their key. `ErrorTable` puts "cid" and "where" in even when they are
// empty, and the whole table goes along too, so a description is not lost.
void DefaultAnalyticsImpl::DeliverError(const std::string& name, const StringTable& parameters) {
    Analytics::current().LogError(name, parameters.at("cid"), parameters.at("where"), parameters);
}

} // namespace Tavrin

/*
 * Sends events to the platform service, but only after an asynchronous dependency check has
 * passed. `Init` and `InitOnly` share one check routine and its file-level flags, while each
 * object also has its own `isInitialized`, which `DeliverEvent` tests. Until that is set, events
 * are dropped and not queued, so `Init` must come first.
 */
#include "framework/services/analytics/AppPlatformImpl.h"

#include "framework/storage/device/DeviceUtil.h"
#include "platform/base/text/Format.h"
#include "platform/services/analytics/AppPlatform.h"
#include "platform/services/analytics/CrashReporter.h"

namespace Tavrin {
namespace {

using Engine::AppPlatform;
using Engine::CrashReporter;

bool isFinishedCheck = false;
bool isWatingInitialize = false;
bool isInitializedStatic = false;

// Keeps checks from overlapping: the flag goes up before the request and down as soon as the
// answer comes, so a failed check can be tried again.
void CheckDependencies(Engine::Action onAvailable) {
    if (isWatingInitialize) return;
    isWatingInitialize = true;
    AppPlatform::current().CheckAndFixDependencies([onAvailable](Engine::DependencyStatus status) {
        isWatingInitialize = false;
        if (status == Engine::DependencyStatus::Available) {
            AppPlatform::current().StartCollecting();
            onAvailable();
        } else {
            Engine::Log::Error("[TAVRIN:AppPlatformImpl] Could not resolve all app platform dependencies: " +
                               Engine::EnumName(status));
        }
        // Set last, after `onAvailable`, so that a caller who polls it finds the outcome already
        // recorded.
        isFinishedCheck = true;
    });
}

} // namespace

void AppPlatformImpl::InitOnly() {
    if (!isInitializedStatic) CheckDependencies([] { isInitializedStatic = true; });
}

bool AppPlatformImpl::isFinishedCheckAndFixDependenciesAsync() {
    return isFinishedCheck;
}

AnalyticsImpl& AppPlatformImpl::Init(const ServiceOptions&) {
    if (!isInitialized) CheckDependencies({this, [this] { isInitialized = true; }});
    return *this;
}

// The event needs `isInitialized`; the line in the crash log is written either way.
void AppPlatformImpl::TrackClientError(const std::string& code, const std::string& where, const std::string& desc) {
    EventAnalyticsImpl::TrackClientError(code, where, desc);
    CrashReporter::current().Log(where + ":: " + code + ":: " + desc);
}

void AppPlatformImpl::SetUserId(const std::string& uid, const std::string&) {
    if (!isInitialized) return;
    AppPlatform::current().SetUserId(uid);
    CrashReporter::current().SetUserId(uid);
}

// The property is set before the event goes out, so it is in place when the login is logged.
void AppPlatformImpl::TrackLogin(const std::string& uid, const std::string& platformType) {
    if (!isInitialized) return;
    AppPlatform::current().SetUserProperty("platform", platformType);
    EventAnalyticsImpl::TrackLogin(uid, platformType);
    CrashReporter::current().SetUserId(uid);
}

void AppPlatformImpl::TrackPurchaseComplete(const std::string& productId, float price, const std::string&) {
    DeliverEvent(
        EVENT_PURCHASING,
        {{"productId", productId}, {"price", Engine::ToText(price)}, {"currency", DeviceUtil::GetCurrencyCode()}});
}

void AppPlatformImpl::DeliverEvent(const std::string& name, const StringTable& parameters) {
    if (isInitialized) AppPlatform::current().LogEvent(name, parameters);
}

} // namespace Tavrin

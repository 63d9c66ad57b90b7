#pragma once

#include "platform/base/Delegate.h"
#include "platform/base/Enum.h"
#include "platform/services/analytics/Analytics.h"

namespace Engine {

enum class DependencyStatus { Available, UnavailableUpdateRequired, UnavailableOther };
ENGINE_ENUM(DependencyStatus, Available, UnavailableUpdateRequired, UnavailableOther)

/// The app platform that accounts and crash reports rest on, with its own analytics module.
class AppPlatform : public Service<AppPlatform> {
public:
    static std::unique_ptr<AppPlatform> MakeStandIn();

    /// Answers on the main thread.
    virtual void CheckAndFixDependencies(Delegate<void(DependencyStatus)> onDone) = 0;
    /// Brings up the platform's default app and lets its analytics module collect.
    virtual void StartCollecting() = 0;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

} // namespace Engine

#pragma once

#include "platform/services/Responder.h"
#include "platform/services/analytics/AppPlatform.h"
#include "platform/services/analytics/CrashReporter.h"
#include "platform/services/analytics/Journal.h"

namespace Engine {

/// Stands in for an analytics service with the file "analytics.jsonl". It writes neither the key nor a location.
class LocalAnalytics : public Analytics {
public:
    void Start(const Settings& settings) override;
    void SetReportLocation(bool) override {}
    void SetUserId(const std::string& id) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void LogError(const std::string& errorId, const std::string& message, const std::string& errorClass,
                  const EventParameters& parameters) override;
    void LogPayment(const Payment& payment) override;

    Journal journal{"analytics.jsonl"};
};

/// Stands in for the app platform. Its events go to the file "app-platform.jsonl".
class LocalAppPlatform : public AppPlatform {
public:
    void CheckAndFixDependencies(Delegate<void(DependencyStatus)> onDone) override;
    void StartCollecting() override { collecting = true; }
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

    Responder checks;
    Journal journal{"app-platform.jsonl"};
    std::atomic<bool> collecting = false;
};

/// Stands in for a crash reporter with the file "crashes.jsonl".
class LocalCrashReporter : public CrashReporter {
public:
    void Log(const std::string& line) override;
    void SetUserId(const std::string& id) override;

    Journal journal{"crashes.jsonl"};
};

} // namespace Engine

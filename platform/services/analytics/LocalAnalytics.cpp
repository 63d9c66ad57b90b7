/*
 * Writes what the game reports to journals, for three services: analytics, the app platform and
 * the crash reporter. Each call becomes one entry whose type tells what kind it is, and events and
 * errors share the layout made by `DescribeEvent`. The app platform drops what it is told while
 * `collecting` is false, whereas the other two write from the first call.
 */
#include "platform/services/analytics/LocalAnalytics.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

Json DescribeEvent(const std::string& name, const EventParameters& parameters) {
    // Starting from an empty object makes an event without parameters store `{}` rather than leave
    // the field out.
    Json event{{"name", name}, {"parameters", Json::object()}};
    for (const auto& [key, value] : parameters) event["parameters"][key] = value;
    return event;
}

} // namespace

std::unique_ptr<Analytics> Analytics::MakeStandIn() {
    return std::make_unique<LocalAnalytics>();
}

void LocalAnalytics::Start(const Settings& settings) {
    // The API key is left out of the file, and the log level has no effect here.
    journal.Write("start", {{"reportCrashes", settings.reportCrashes}});
}

void LocalAnalytics::SetUserId(const std::string& id) {
    journal.Write("user", {{"id", id}});
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    journal.Write("event", DescribeEvent(name, parameters));
}

void LocalAnalytics::LogError(const std::string& errorId, const std::string& message, const std::string& errorClass,
                              const EventParameters& parameters) {
    // The error's id is stored as "name", so an error reads like an event with "message" and
    // "class" added.
    Json error = DescribeEvent(errorId, parameters);
    error["message"] = message;
    error["class"] = errorClass;
    journal.Write("error", error);
}

void LocalAnalytics::LogPayment(const Payment& payment) {
    // The price is written as given, not multiplied by the quantity.
    journal.Write("payment", {{"name", payment.productName},
                              {"product", payment.productId},
                              {"quantity", payment.quantity},
                              {"price", payment.price},
                              {"currency", payment.currency},
                              {"transaction", payment.transactionId}});
}

std::unique_ptr<AppPlatform> AppPlatform::MakeStandIn() {
    return std::make_unique<LocalAppPlatform>();
}

void LocalAppPlatform::CheckAndFixDependencies(Delegate<void(DependencyStatus)> onDone) {
    checks.Reply([onDone](bool succeeded) {
        onDone(succeeded ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
}

void LocalAppPlatform::SetUserId(const std::string& id) {
    // An id set before collecting starts is dropped, not kept for later.
    if (collecting) journal.Write("user", {{"id", id}});
}

void LocalAppPlatform::SetUserProperty(const std::string& name, const std::string& value) {
    if (collecting) journal.Write("property", {{"name", name}, {"value", value}});
}

void LocalAppPlatform::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (collecting) journal.Write("event", DescribeEvent(name, parameters));
}

std::unique_ptr<CrashReporter> CrashReporter::MakeStandIn() {
    return std::make_unique<LocalCrashReporter>();
}

void LocalCrashReporter::Log(const std::string& line) {
    journal.Write("log", {{"line", line}});
}

void LocalCrashReporter::SetUserId(const std::string& id) {
    journal.Write("user", {{"id", id}});
}

} // namespace Engine

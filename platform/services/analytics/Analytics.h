#pragma once

#include <nlohmann/ordered_map.hpp>
#include <string>

#include "platform/base/Log.h"
#include "platform/services/Service.h"

namespace Engine {

/// An event's parameters, in the order in which they were set.
using EventParameters = nlohmann::ordered_map<std::string, std::string>;

/// An analytics service. It reports no failure, and may be called on any thread once it is started.
class Analytics : public Service<Analytics> {
public:
    struct Settings {
        std::string apiKey;
        bool reportCrashes = false;
        LogLevel logLevel = LogLevel::Error;
    };
    struct Payment {
        std::string productName;
        std::string productId;
        int quantity = 1;
        double price = 0;
        std::string currency;
        std::string transactionId;
    };

    static std::unique_ptr<Analytics> MakeStandIn();

    virtual void Start(const Settings& settings) = 0;
    virtual void SetReportLocation(bool report) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void LogError(const std::string& errorId, const std::string& message, const std::string& errorClass,
                          const EventParameters& parameters) = 0;
    virtual void LogPayment(const Payment& payment) = 0;
};

} // namespace Engine

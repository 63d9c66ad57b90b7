#pragma once

#include <string>

#include "platform/services/Service.h"

namespace Engine {

/// Keeps lines that help to explain a crash. It may be called on any thread.
class CrashReporter : public Service<CrashReporter> {
public:
    static std::unique_ptr<CrashReporter> MakeStandIn();

    virtual void Log(const std::string& line) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

} // namespace Engine

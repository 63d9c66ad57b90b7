#pragma once

#include <string>

#include "platform/scene/Async.h"
#include "platform/services/Service.h"

namespace Engine {

/// What the engine's online services share. It is initialised once, before any scene starts.
class ServicesCore : public Service<ServicesCore> {
public:
    enum class State { Uninitialized, Initializing, Initialized };

    static std::unique_ptr<ServicesCore> MakeStandIn();

    virtual State state() const = 0;
    /// Throws `std::runtime_error` on failure, which leaves the core uninitialised. The work goes on even when the
    /// routine that awaits it ends.
    virtual Routine Initialize(std::string environmentName) = 0;
};

} // namespace Engine

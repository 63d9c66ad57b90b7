#pragma once

#include "platform/services/Responder.h"
#include "platform/services/startup/ServicesCore.h"

namespace Engine {

/// Stands in for the services core: there is nothing to set up, so it only takes a frame.
class LocalServicesCore : public ServicesCore {
public:
    State state() const override { return reached; }
    Routine Initialize(std::string environmentName) override;

    Responder startUp;
    std::string environment;

private:
    State reached = State::Uninitialized;
};

} // namespace Engine

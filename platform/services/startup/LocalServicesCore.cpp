/*
 * Asks its Responder for one start-up however many routines await it: the first call moves the
 * shared state on, and each caller then checks that state once a frame until it settles.
 */
#include "platform/services/startup/LocalServicesCore.h"

#include <stdexcept>

namespace Engine {

std::unique_ptr<ServicesCore> ServicesCore::MakeStandIn() {
    return std::make_unique<LocalServicesCore>();
}

Routine LocalServicesCore::Initialize(std::string environmentName) {
    if (reached == State::Uninitialized) {
        reached = State::Initializing;
        environment = std::move(environmentName);
        // A failed reply returns the state to Uninitialized, so a later call can ask again.
        startUp.Reply([this](bool succeeded) { reached = succeeded ? State::Initialized : State::Uninitialized; });
    }
    while (reached == State::Initializing) co_await NextFrame();
    if (reached != State::Initialized) throw std::runtime_error("The services core could not be initialised");
}

} // namespace Engine

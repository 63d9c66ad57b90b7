/*
 * Records the outcome of start-up before calling back, so that the callback already sees it
 * through isInitialized(); the visibility delegate is dropped.
 */
#include "platform/services/startup/LocalSocialNetwork.h"

namespace Engine {

std::unique_ptr<SocialNetwork> SocialNetwork::MakeStandIn() {
    return std::make_unique<LocalSocialNetwork>();
}

void LocalSocialNetwork::Init(Action onDone, Delegate<void(bool)>) {
    startUp.Reply([this, onDone](bool succeeded) {
        initialized = succeeded;
        onDone();
    });
}

} // namespace Engine

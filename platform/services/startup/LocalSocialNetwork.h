#pragma once

#include "platform/services/Responder.h"
#include "platform/services/startup/SocialNetwork.h"

namespace Engine {

/// Stands in for a social network's kit. It tells nobody anything, and never covers the game.
class LocalSocialNetwork : public SocialNetwork {
public:
    bool isInitialized() const override { return initialized; }
    void Init(Action onDone, Delegate<void(bool)> onVisibilityChanged = nullptr) override;
    void ActivateApp() override { ++activations; }
    void SetAdvertiserTracking(bool enabled) override { advertiserTracking = enabled; }

    Responder startUp;
    int activations = 0;
    bool advertiserTracking = false;

private:
    bool initialized = false;
};

} // namespace Engine

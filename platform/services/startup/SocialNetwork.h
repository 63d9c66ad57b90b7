#pragma once

#include "platform/base/Delegate.h"
#include "platform/services/Service.h"

namespace Engine {

/// A social network's kit, which wants to hear of every launch.
class SocialNetwork : public Service<SocialNetwork> {
public:
    static std::unique_ptr<SocialNetwork> MakeStandIn();

    virtual bool isInitialized() const = 0;
    /// `onDone` comes after a failure too. `onVisibilityChanged` hears when the kit covers or uncovers the game.
    virtual void Init(Action onDone, Delegate<void(bool gameIsShown)> onVisibilityChanged = nullptr) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
};

} // namespace Engine

#pragma once

#include <functional>
#include <vector>

#include "framework/runtime/events/EventBusInternal.h"

namespace Tavrin::EventBusSystem {

/// Keeps the subscriptions bound to its object. `EventBusExtension` adds it.
class EventBusSubscriberBase : public Engine::Component {
public:
    /// Subscribes at once, whatever the state of the object.
    template <class... Args>
    void SetSubscribeCaller(const std::string& tag, Engine::Delegate<void(Args...)> onEvent) {
        subscribeCallers.push_back([this, tag, onEvent](bool active) {
            if (active)
                EventBusInternal::instance().Subscribe(tag, onEvent, this);
            else if (EventBusInternal::IsExistInstance())
                EventBusInternal::instance().Unsubscribe(tag, onEvent);
        });
        subscribeCallers.back()(true);
    }

protected:
    void SetSubscribed(bool active) const {
        for (const auto& caller : subscribeCallers) caller(active);
    }

private:
    std::vector<std::function<void(bool)>> subscribeCallers;
};

/// Subscribed for as long as its object exists.
class EventBusDestroySubscriber : public EventBusSubscriberBase {
protected:
    void OnCreate() override { SetSubscribed(true); }
    void OnDestroy() override { SetSubscribed(false); }
};

/// Subscribed while its object is active.
class EventBusDisableSubscriber : public EventBusSubscriberBase {
protected:
    void OnEnable() override { SetSubscribed(true); }
    void OnDisable() override { SetSubscribed(false); }
};

} // namespace Tavrin::EventBusSystem

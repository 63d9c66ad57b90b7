#pragma once

#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/runtime/singletons/SingletonMB.h"
#include "platform/base/Delegate.h"
#include "platform/base/text/Format.h"

namespace Tavrin::EventBusSystem {

inline const std::string DefaultTag = "default";

/// Hears every event of its channel.
template <class T>
using OnEvent = Engine::Delegate<void(T)>;
/// Hears only the events that carry a parameter.
template <class T>
using OnEventWithParam = Engine::Delegate<void(T, const std::any&)>;

/// Names a channel: a tag and the type of its events.
struct DictionaryKey {
    std::string tag;
    std::type_index type;

    auto operator<=>(const DictionaryKey&) const = default;
};

/// The subscriptions behind `EventBus`. Handlers run in the order in which they subscribed, the plain ones first, and
/// a change made during a dispatch counts from the next one.
class EventBusInternal : public SingletonMB<EventBusInternal> {
public:
    /// With a `binder`, the subscription also ends when that object does.
    template <class T, class... Param>
    void Subscribe(const std::string& tag, Engine::Delegate<void(T, Param...)> handler,
                   const Engine::Object* binder = nullptr) {
        std::any& slot = observers<Param...>()[{tag, typeid(T)}];
        if (!slot.has_value()) slot = Channel<T, Param...>();
        auto& channel = std::any_cast<Channel<T, Param...>&>(slot);

        Subscription<T, Param...> subscription{std::move(handler), binder, binder != nullptr};
        const auto listed = std::ranges::find(channel, subscription.handler, &Subscription<T, Param...>::handler);
        if (listed == channel.end())
            channel.push_back(std::move(subscription));
        else
            *listed = std::move(subscription);
    }

    template <class T, class... Param>
    void Unsubscribe(const std::string& tag, const Engine::Delegate<void(T, Param...)>& handler) {
        if (auto* channel = Find<T, Param...>(tag))
            std::erase_if(*channel, [&](const auto& subscription) { return subscription.handler == handler; });
    }

    /// An exception out of a handler ends the dispatch and reaches the caller.
    template <class T>
    void Dispatch(const std::string& tag, T action, const std::any& param) {
        bool delivered = Deliver<T>(tag, action);
        if (param.has_value()) delivered |= Deliver<T, const std::any&>(tag, action, param);
        if (!delivered) WarnUndelivered(tag, Engine::ToInvariantText(action), param);
    }

    /// The forms without a tag use `DefaultTag`.
    template <class T, class... Param>
    void Subscribe(Engine::Delegate<void(T, Param...)> handler) {
        Subscribe(DefaultTag, std::move(handler));
    }
    template <class T, class... Param>
    void Unsubscribe(const Engine::Delegate<void(T, Param...)>& handler) {
        Unsubscribe(DefaultTag, handler);
    }
    template <class T>
    void Dispatch(T action, const std::any& param = {}) {
        Dispatch(DefaultTag, action, param);
    }

    void Clear();

private:
    template <class... Args>
    struct Subscription {
        Engine::Delegate<void(Args...)> handler;
        Engine::Ref<const Engine::Object> binder;
        bool bound;

        bool ended() const { return !handler || (bound && !binder); }
    };
    template <class... Args>
    using Channel = std::vector<Subscription<Args...>>;
    using Observers = std::map<DictionaryKey, std::any>;

    template <class... Param>
    Observers& observers() {
        return sizeof...(Param) == 0 ? eventObservers : eventWithParamObservers;
    }

    template <class T, class... Param>
    Channel<T, Param...>* Find(const std::string& tag) {
        const auto found = observers<Param...>().find({tag, typeid(T)});
        return found == observers<Param...>().end() ? nullptr : std::any_cast<Channel<T, Param...>>(&found->second);
    }

    /// Answers whether the channel has ever had a subscriber.
    template <class T, class... Param>
    bool Deliver(const std::string& tag, T action, Param... param) {
        auto* channel = Find<T, Param...>(tag);
        if (!channel) return false;
        std::erase_if(*channel, [](const auto& subscription) { return subscription.ended(); });
        for (const auto& subscription : std::vector(*channel)) subscription.handler(action, param...);
        return true;
    }

    static void WarnUndelivered(const std::string& tag, const std::string& action, const std::any& param);

    Observers eventObservers;
    Observers eventWithParamObservers;
};

} // namespace Tavrin::EventBusSystem

#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/base/Delegate.h"

namespace Tavrin::Relays {

/// A switch that adds one listener to a relay and takes it off again.
class IRelayBinding {
public:
    virtual ~IRelayBinding() = default;

    virtual bool enabled() const = 0;
    virtual uint32_t listenerCount() const = 0;
    /// Answers whether anything changed.
    virtual bool Enable(bool enable) = 0;

    bool allowDuplicates = false;
};

template <class... Args>
class RelayBinding;

/// The side of a relay that subscribers see: everything but `Dispatch`.
template <class... Args>
class IRelayLink : public Engine::Object {
public:
    using Listener = Engine::Delegate<void(Args...)>;

    IRelayLink(const IRelayLink&) = delete;

    uint32_t listenerCount() const { return uint32_t(listeners.size()); }
    uint32_t oneTimeListenersCount() const { return uint32_t(listenersOnce.size()); }
    /// Looks at the persistent listeners only.
    bool Contains(const Listener& listener) const { return std::ranges::count(listeners, listener) > 0; }

    /// These answer whether the listener was added.
    bool AddListener(Listener listener, bool allowDuplicates = false) {
        return Add(listeners, std::move(listener), allowDuplicates);
    }
    bool AddOnce(Listener listener, bool allowDuplicates = false) {
        return Add(listenersOnce, std::move(listener), allowDuplicates);
    }
    /// Null when the listener was not added.
    std::unique_ptr<IRelayBinding> BindListener(const Listener& listener, bool allowDuplicates = false) {
        if (!AddListener(listener, allowDuplicates)) return nullptr;
        return std::make_unique<RelayBinding<Args...>>(*this, listener, allowDuplicates, true);
    }

    /// These remove the oldest equal listener, and answer whether there was one.
    bool RemoveListener(const Listener& listener) { return Remove(listeners, listener); }
    bool RemoveOnce(const Listener& listener) { return Remove(listenersOnce, listener); }
    void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) {
        if (removePersistentListeners) listeners.clear();
        if (removeOneTimeListeners) listenersOnce.clear();
    }

protected:
    IRelayLink() = default;

    std::vector<Listener> listeners;
    std::vector<Listener> listenersOnce;

private:
    static bool Add(std::vector<Listener>& list, Listener listener, bool allowDuplicates) {
        if (!allowDuplicates && std::ranges::count(list, listener) > 0) return false;
        list.push_back(std::move(listener));
        return true;
    }
    static bool Remove(std::vector<Listener>& list, const Listener& listener) {
        const auto found = std::ranges::find(list, listener);
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    }
};

/// A notification that its owner keeps private and publishes through `link()`.
///
///     IRelayLink<bool>& onSignedIn() { return _onSignedIn.link(); }
///
/// Listeners run from the newest to the oldest, the one-time ones after the others. During its call a listener may add
/// listeners, which wait for the next dispatch, and may remove itself. If it removes so many that the walk loses its
/// place, `Dispatch` throws `std::out_of_range`. A listener whose owner is gone is dropped.
template <class... Args>
class Relay : public IRelayLink<Args...> {
public:
    IRelayLink<Args...>& link() { return *this; }

    void Dispatch(Args... args) {
        auto& persistent = this->listeners;
        for (size_t i = persistent.size(); i-- > 0;) {
            if (persistent[i])
                persistent[i](args...);
            else
                persistent.erase(persistent.begin() + i);
            if (i > persistent.size())
                throw std::out_of_range(
                    "Fewer listeners than expected. See guidelines in Relay on using "
                    "RemoveListener and RemoveAll within Relay listeners.");
        }

        auto& once = this->listenersOnce;
        for (size_t i = once.size(); i-- > 0;) {
            if (i >= once.size()) continue;
            const auto listener = std::move(once[i]);
            once.erase(once.begin() + i);
            listener(args...);
        }
    }
};

template <class... Args>
class RelayBinding final : public IRelayBinding {
public:
    using Link = IRelayLink<Args...>;

    RelayBinding(Link& relay, typename Link::Listener listener, bool allowDuplicates, bool isListening)
        : relay(relay), listener(std::move(listener)), listening(isListening) {
        this->allowDuplicates = allowDuplicates;
    }

    bool enabled() const override { return listening; }
    uint32_t listenerCount() const override { return relay ? relay->listenerCount() : 0; }
    bool Enable(bool enable) override {
        if (enable == listening || !relay) return false;
        if (!(enable ? relay->AddListener(listener, allowDuplicates) : relay->RemoveListener(listener))) return false;
        listening = enable;
        return true;
    }

private:
    Engine::Ref<Link> relay;
    typename Link::Listener listener;
    bool listening;
};

} // namespace Tavrin::Relays

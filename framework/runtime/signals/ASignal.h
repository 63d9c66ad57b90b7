#pragma once

#include <string>

#include "framework/runtime/events/Multicast.h"

namespace Tavrin {

/// What a `SignalHub` keeps.
class ISignal {
public:
    virtual ~ISignal() = default;
    /// The text by which code that does not know the class can reach the signal.
    virtual std::string Hash() const = 0;
};

/// A signal whose `Hash` is the full name of its class, such as "Shop.Opened".
class ABaseSignal : public ISignal {
public:
    std::string Hash() const override;

protected:
    ABaseSignal() = default;

private:
    mutable std::string _hash;
};

/// A process-wide notice that is known by its class: `struct CoinsChanged : ASignal<int> {};`.
/// Handlers run oldest first, under the rules of `Multicast`.
template <class... Args>
class ASignal : public ABaseSignal {
public:
    using Handler = Engine::Delegate<void(Args...)>;

    void AddListener(Handler handler) { callback.Add(std::move(handler)); }
    void RemoveListener(const Handler& handler) { callback.Remove(handler); }
    void Dispatch(Args... args) const { callback.Invoke(args...); }

private:
    Multicast<Args...> callback;
};

} // namespace Tavrin

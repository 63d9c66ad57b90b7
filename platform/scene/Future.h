#pragma once

#include <memory>
#include <optional>

#include "platform/base/Delegate.h"
#include "platform/scene/Async.h"

namespace Engine {

/// Lets a routine wait for a callback. Copies share one value, and the first answer is the one kept.
///
///     Future<bool> shown;
///     ads.Show(shown.setter());
///     if (co_await shown.Get()) ...
template <class T>
class Future {
public:
    void Set(T value) const {
        if (!ready()) *state = std::move(value);
    }
    /// Safe to call after the waiting routine has ended.
    Delegate<void(T)> setter() const {
        return [self = *this](T value) { self.Set(std::move(value)); };
    }
    bool ready() const { return state->has_value(); }
    Async<T> Get() const { return Await(*this); }

private:
    static Async<T> Await(Future self) {
        while (!self.ready()) co_await NextFrame();
        co_return **self.state;
    }

    std::shared_ptr<std::optional<T>> state = std::make_shared<std::optional<T>>();
};

} // namespace Engine

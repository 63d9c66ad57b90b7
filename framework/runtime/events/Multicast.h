#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/base/Delegate.h"

namespace Tavrin {

/// An event whose handlers may be added and removed on any thread.
///
/// Unlike an `Engine::CallbackList`, it calls a handler as often as it was added, a run calls exactly the handlers that
/// were there when it began, and an exception out of one ends the run and reaches whoever raised the event.
template <class... Args>
class Multicast {
public:
    using Handler = Engine::Delegate<void(Args...)>;

    void Add(Handler handler) {
        const std::lock_guard lock(mutex);
        handlers.push_back(std::move(handler));
    }

    /// Removes the equal handler that was added last, if there is one.
    void Remove(const Handler& handler) {
        const std::lock_guard lock(mutex);
        const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found != handlers.rend()) handlers.erase(std::next(found).base());
    }

    void Clear() {
        const std::lock_guard lock(mutex);
        handlers.clear();
    }

    bool empty() const { return Living().empty(); }

    void Invoke(Args... args) const {
        for (const Handler& handler : Living()) handler(args...);
    }

private:
    std::vector<Handler> Living() const {
        const std::lock_guard lock(mutex);
        std::erase_if(handlers, [](const Handler& handler) { return !handler; });
        return handlers;
    }

    mutable std::mutex mutex;
    mutable std::vector<Handler> handlers;
};

} // namespace Tavrin

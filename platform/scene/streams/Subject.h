#pragma once

#include <memory>
#include <vector>

#include "platform/scene/streams/Stream.h"

namespace Engine {

/// The sending end of a stream. It keeps no values: a subscriber hears only what is sent later, or just the end.
template <class T>
class Subject {
public:
    Stream<T> stream() const {
        return Stream<T>([state = state](const Observer<T>& out) {
            if (state->completed) return out.OnCompleted();
            std::erase_if(state->observers, [](const Observer<T>& listed) { return !listed.subscription.active(); });
            state->observers.push_back(out);
        });
    }

    void OnNext(const T& value) const {
        for (const Observer<T>& observer : std::vector(state->observers)) observer.OnNext(value);
    }

    void OnCompleted() const {
        state->completed = true;
        for (const Observer<T>& observer : std::exchange(state->observers, {})) observer.OnCompleted();
    }

private:
    struct State {
        std::vector<Observer<T>> observers;
        bool completed = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Engine

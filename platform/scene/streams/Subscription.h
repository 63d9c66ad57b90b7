#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A hold on something that goes on until it is ended. Copies share it, and dropping them ends nothing.
class Subscription {
public:
    bool active() const { return state->active; }
    void Dispose() const;
    /// Runs `cleanUp` when the subscription ends; at once, if it already has.
    void OnDispose(std::function<void()> cleanUp) const;
    /// Ends `other` together with this one.
    void Include(Subscription other) const;

private:
    struct State {
        bool active = true;
        std::vector<std::function<void()>> cleanUps;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Engine

/*
 * Ends a shared state once: the flag is cleared and the list detached before any clean-up runs, so
 * a clean-up may dispose again or add another.
 */
#include "platform/scene/streams/Subscription.h"

#include <utility>

namespace Engine {

void Subscription::Dispose() const {
    state->active = false;
    for (const auto& cleanUp : std::exchange(state->cleanUps, {})) cleanUp();
}

void Subscription::OnDispose(std::function<void()> cleanUp) const {
    if (!active()) return cleanUp();
    state->cleanUps.push_back(std::move(cleanUp));
}

void Subscription::Include(Subscription other) const {
    OnDispose([other] { other.Dispose(); });
}

} // namespace Engine

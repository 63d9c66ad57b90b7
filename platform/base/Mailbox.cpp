#include "platform/base/Mailbox.h"

#include <mutex>
#include <vector>

#include "platform/base/Log.h"

namespace Engine::Mailbox {
namespace {

struct State {
    std::mutex mutex;
    std::vector<Action> letters;
};

/// Never destroyed, so that a worker may still post while the process ends.
State& state() {
    static State& instance = *new State;
    return instance;
}

} // namespace

void Post(Action letter) {
    const std::lock_guard lock(state().mutex);
    state().letters.push_back(std::move(letter));
}

void Deliver() {
    std::vector<Action> letters;
    {
        const std::lock_guard lock(state().mutex);
        letters.swap(state().letters);
    }
    for (const Action& letter : letters) Log::Guard(letter);
}

} // namespace Engine::Mailbox

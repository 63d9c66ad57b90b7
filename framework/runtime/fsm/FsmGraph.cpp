/*
 * Looks up the list stored under the current state to decide whether a move is allowed, and logs a
 * name that has no list.
 */
#include "framework/runtime/fsm/FsmGraph.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Log.h"

namespace Tavrin::FSM {

void FsmGraph::AddTransition(const std::string& nodeName, std::shared_ptr<const Names> transitionNodes) {
    if (!transitionNodes) throw std::invalid_argument("A graph entry needs a list of names");
    if (!graph.emplace(nodeName, std::move(transitionNodes)).second)
        Engine::Log::Warning("Graph node " + nodeName + " already existed.");
}

bool FsmGraph::CanTransition(const std::string& from, const std::string& to) const {
    const auto entry = graph.find(from);
    if (entry == graph.end()) {
        Engine::Log::Warning("Not found graph node " + from);
        // The refusal comes before the test of `globalNode`, so a state without an entry cannot
        // move even there.
        return false;
    }
    return to == globalNode || std::ranges::count(*entry->second, to) > 0;
}

} // namespace Tavrin::FSM

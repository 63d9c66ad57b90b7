/*
 * Steps through a machine's states by their position in a list of names kept beside it.
 */
#include "framework/runtime/fsm/Procedure.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace Tavrin::FSM {

void Procedure::AddNode(std::shared_ptr<IFsmNode> node) {
    fsm.AddNode(node);
    // A name that is already listed keeps its place, so the order stays that of first adding.
    if (PositionOf(node->name()) < 0) nodeNames.push_back(node->name());
}

void Procedure::Run() {
    if (nodeNames.empty()) return Engine::Log::Warning("Procedure system dont has any node.");
    fsm.Run(nodeNames.front());
}

void Procedure::SwitchNext() {
    // An unlisted name has position -1, which makes the next one 0; with an empty list that still
    // stops at the warning.
    const int next = PositionOf(currNodeName()) + 1;
    if (next >= int(nodeNames.size())) return Engine::Log::Warning("Current node " + currNodeName() + " is end node.");
    // A procedure that has not begun has no node to leave.
    fsm.current() ? Switch(nodeNames[next]) : Run();
}

void Procedure::SwitchLast() {
    const int last = PositionOf(currNodeName()) - 1;
    if (last < 0) return Engine::Log::Warning("Current node " + currNodeName() + " is begin node.");
    Switch(nodeNames[last]);
}

int Procedure::PositionOf(const std::string& nodeName) const {
    const auto found = std::ranges::find(nodeNames, nodeName);
    return found == nodeNames.end() ? -1 : int(found - nodeNames.begin());
}

} // namespace Tavrin::FSM

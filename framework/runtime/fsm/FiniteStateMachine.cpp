/*
 * Keeps a set of nodes, one of them current, and passes updates and messages to that one. Nodes
 * are added first, then Run or Set picks the entry node, and only then can Transition move on. The
 * current and previous nodes are raw pointers into the shared ones, and they stay valid because no
 * method removes a node.
 */
#include "framework/runtime/fsm/FiniteStateMachine.h"

#include <algorithm>
#include <stdexcept>

#include "framework/runtime/objects/QualifiedName.h"
#include "platform/base/Log.h"

namespace Tavrin::FSM {

namespace Log = Engine::Log;

void FiniteStateMachine::AddNode(std::shared_ptr<IFsmNode> node) {
    if (!node) throw std::invalid_argument("There is no node to add");
    // Compares pointers, not names, so only the very same object is refused.
    if (std::ranges::count(nodes, node) > 0) return Log::Warning("Node " + node->name() + " already existed");
    nodes.push_back(std::move(node));
}

void FiniteStateMachine::Run(const std::string& entryNode) {
    if (IFsmNode* node = Set(entryNode)) node->OnEnter();
}

IFsmNode* FiniteStateMachine::Set(const std::string& entryNode) {
    // With both set, RevertToPreviousNode right after the start aims at the entry node itself.
    currNode = prevNode = GetNode(entryNode);
    if (!currNode) Log::Error("Not found entry node : " + entryNode);
    return currNode;
}

void FiniteStateMachine::Transition(const std::string& nodeName) {
    // RevertToPreviousNode also ends here when there is no previous node, since its name is then
    // empty.
    if (nodeName.empty()) throw std::invalid_argument("A transition needs the name of a node");
    IFsmNode* target = GetNode(nodeName);
    if (!target) return Log::Error("Can not found node " + nodeName);
    // Tested after the lookup, so before the start an unknown name is only logged and a known one
    // throws.
    if (!currNode) throw std::logic_error("The state machine has not been started");
    if (graph && !graph->CanTransition(currNode->name(), nodeName))
        return Log::Error("Can not transition " + QualifiedName(typeid(*currNode)) + " to " +
                          QualifiedName(typeid(*target)));

    // OnExit still finds the old node current, and OnEnter finds the new one. Entering comes last,
    // so a Transition made inside OnEnter is not overwritten here.
    prevNode = currNode;
    currNode->OnExit();
    currNode = target;
    target->OnEnter();
}

void FiniteStateMachine::Update(float deltaTime) {
    if (currNode) currNode->OnUpdate(deltaTime);
}

void FiniteStateMachine::HandleMessage(const std::any& message) {
    if (currNode) currNode->OnHandleMessage(message);
}

IFsmNode* FiniteStateMachine::GetNode(const std::string& nodeName) const {
    const auto found = std::ranges::find(nodes, nodeName, &IFsmNode::name);
    return found == nodes.end() ? nullptr : found->get();
}

} // namespace Tavrin::FSM

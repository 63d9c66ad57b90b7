#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/fsm/FsmGraph.h"
#include "framework/runtime/fsm/FsmNodes.h"

namespace Tavrin::FSM {

/// Moves between named states. A move to an unknown state, or one that the graph refuses, is logged and changes
/// nothing. A missing node or an empty name throws `std::invalid_argument`.
class FiniteStateMachine {
public:
    /// Of two nodes with one name, the first is the one found.
    void AddNode(std::shared_ptr<IFsmNode> node);

    /// `Set`, and then the node is entered. A node that was current is not left.
    void Run(const std::string& entryNode);
    /// Makes the node both current and previous, without calling it. An unknown name leaves the machine without either.
    IFsmNode* Set(const std::string& entryNode);

    /// Leaves the current node and enters that one, even when they are the same. The handlers see the move as it
    /// stands, and `OnEnter` may move on. Throws `std::logic_error` when there is no current node.
    void Transition(const std::string& nodeName);
    void RevertToPreviousNode() { Transition(prevNodeName()); }

    void Update(float deltaTime);
    void HandleMessage(const std::any& message);

    IFsmNode* current() const { return currNode; }
    std::string currNodeName() const { return currNode ? currNode->name() : ""; }
    std::string prevNodeName() const { return prevNode ? prevNode->name() : ""; }

    /// Without one, every move is allowed.
    std::shared_ptr<FsmGraph> graph;

private:
    IFsmNode* GetNode(const std::string& nodeName) const;

    std::vector<std::shared_ptr<IFsmNode>> nodes;
    IFsmNode* currNode = nullptr;
    IFsmNode* prevNode = nullptr;
};

} // namespace Tavrin::FSM

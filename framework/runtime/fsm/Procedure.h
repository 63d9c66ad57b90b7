#pragma once

#include "framework/runtime/fsm/FiniteStateMachine.h"

namespace Tavrin::FSM {

/// States that follow one another in the order in which they were added. A step past either end is only logged.
class Procedure {
public:
    void AddNode(std::shared_ptr<IFsmNode> node);
    /// Enters the first node.
    void Run();
    void Switch(const std::string& nodeName) { fsm.Transition(nodeName); }
    void SwitchNext();
    /// One step back.
    void SwitchLast();
    void Update(float deltaTime) { fsm.Update(deltaTime); }

    std::string currNodeName() const { return fsm.currNodeName(); }
    std::string prevNodeName() const { return fsm.prevNodeName(); }

private:
    /// -1 when the name is not listed.
    int PositionOf(const std::string& nodeName) const;

    std::vector<std::string> nodeNames;
    FiniteStateMachine fsm;
};

} // namespace Tavrin::FSM

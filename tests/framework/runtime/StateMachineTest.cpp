/*
 * Checks a state machine of named nodes, the graph that limits its transitions, and a procedure
 * that steps through nodes in sequence. The nodes append to one shared trace as they are entered
 * and left, so a single string shows the order of all the calls. Refused requests leave the trace
 * alone and are checked through captured warnings or exceptions.
 */
#include <gtest/gtest.h>

#include "framework/runtime/fsm/Procedure.h"
#include "tests/support/LogCapture.h"

using namespace Tavrin::FSM;

namespace {

/// Writes "+A" when it is entered and "-A" when it is left.
struct Step : BaseDelegateFsmNode {
    // The callbacks copy the name but hold just a pointer to the trace, so the string must outlive
    // the node.
    Step(const std::string& name, std::string* trace)
        : BaseDelegateFsmNode([=] { *trace += "+" + name; }, [=] { *trace += "-" + name; }) {
        SetName(name);
    }
};

class StateMachine : public testing::Test {
protected:
    StateMachine() {
        for (const char* name : {"A", "B", "C", "G"}) {
            nodes.push_back(std::make_shared<Step>(name, &trace));
            machine.AddNode(nodes.back());
        }
    }

    const LogCapture log{Engine::LogLevel::Warning};
    // Declared before the nodes and the machine, so it is destroyed after them.
    std::string trace;
    std::vector<std::shared_ptr<Step>> nodes;
    FiniteStateMachine machine;
};

} // namespace

TEST_F(StateMachine, LeavesThenEntersAndTalksOnlyToTheCurrentNode) {
    // This replaces the enter callback that Step installed, so it writes the "+B" itself. It also
    // moves on to C while B is still being entered.
    nodes[1]->WithEnter([&] {
        trace += "+" + machine.currNodeName() + "<" + machine.prevNodeName();
        machine.Transition("C");
    });
    nodes[2]->WithUpdate([&](float) { trace += "u"; }).WithHandleMessage([&](const std::any& message) {
        trace += std::any_cast<char>(message);
    });
    // Nothing has been run yet, so this update leaves no mark. After the run, reverting with A as
    // the first node leaves A and enters it again.
    machine.Update(1);
    machine.Run("A");
    machine.RevertToPreviousNode();
    machine.Transition("B");
    machine.Update(1);
    machine.HandleMessage('m');
    EXPECT_EQ(trace, "+A-A+A-A+B<A-B+Cum");
    EXPECT_EQ(machine.prevNodeName(), "B");
}

TEST_F(StateMachine, RefusesWhatIsMissingOrForbidden) {
    EXPECT_THROW(machine.AddNode(nullptr), std::invalid_argument);
    EXPECT_THROW(machine.RevertToPreviousNode(), std::invalid_argument);
    EXPECT_THROW(machine.Transition("A"), std::logic_error);

    machine.AddNode(nodes[0]);
    machine.graph = std::make_shared<FsmGraph>("G");
    machine.graph->AddTransition("A", std::make_shared<FsmGraph::Names>(1, "B"));
    // A already has an entry, so this second list is refused and C stays forbidden.
    machine.graph->AddTransition("A", std::make_shared<FsmGraph::Names>(1, "C"));
    // Set makes A current without entering it, which is why the trace begins with "-A".
    machine.Set("A");
    // X is unknown, C is not in A's list, and B is allowed. B then has no entry in the graph, so G
    // is refused from there, though A may go to G without listing it.
    for (const char* target : {"X", "C", "B", "G"}) machine.Transition(target);
    machine.Set("A");
    machine.Transition("G");
    EXPECT_EQ(trace, "-A+B-A+G");

    machine.Run("X");
    EXPECT_EQ(machine.current(), nullptr);
    const std::vector<std::string> expected{"Node A already existed",  "Graph node A already existed.",
                                            "Can not found node X",    "Can not transition Step to Step",
                                            "Not found graph node B",  "Can not transition Step to Step",
                                            "Not found entry node : X"};
    EXPECT_EQ(log.lines(), expected);
}

TEST_F(StateMachine, AProcedureStepsBetweenItsEnds) {
    Procedure procedure;
    procedure.Run();
    procedure.AddNode(nodes[0]);
    procedure.AddNode(nodes[1]);
    // A second node named A does not lengthen the sequence and logs nothing: the third step
    // forward already reports B as the end.
    procedure.AddNode(std::make_shared<Step>("A", &trace));
    for (int i = 0; i < 3; ++i) procedure.SwitchNext();
    for (int i = 0; i < 2; ++i) procedure.SwitchLast();
    EXPECT_EQ(trace, "+A-A+B-B+A");
    const std::vector<std::string> expected{"Procedure system dont has any node.", "Current node B is end node.",
                                            "Current node A is begin node."};
    EXPECT_EQ(log.lines(), expected);
}

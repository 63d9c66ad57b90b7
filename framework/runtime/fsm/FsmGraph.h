#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavrin::FSM {

/// Says which state may follow which. A state that has an entry may also always move to `globalNode`.
class FsmGraph {
public:
    using Names = std::vector<std::string>;

    explicit FsmGraph(std::string globalNode) : globalNode(std::move(globalNode)) {}

    /// The list is shared, so later changes to it count. A state keeps its first list. Null throws
    /// `std::invalid_argument`.
    void AddTransition(const std::string& nodeName, std::shared_ptr<const Names> transitionNodes);
    bool CanTransition(const std::string& from, const std::string& to) const;

private:
    std::map<std::string, std::shared_ptr<const Names>> graph;
    std::string globalNode;
};

} // namespace Tavrin::FSM

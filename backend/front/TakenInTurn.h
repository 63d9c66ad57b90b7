#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

namespace Backend::Front {

/// Items that wait, taken one address at a time in turn, each address's own in the order they came: however many one
/// address adds, an item of another waits for at most one of each address ahead of it. Holds only the items and an
/// entry for each address that has any, so what it takes grows with what waits, not with how many ever came.
template <class Item>
class TakenInTurn {
public:
    void Push(const std::string& address, Item item) {
        const auto [found, added] = waiting.try_emplace(address);
        found->second.push_back(std::move(item));
        if (added) turns.push_back(address);
    }

    /// The next item of the address whose turn it is, which then goes to the back. Only when not empty.
    Item Pop() {
        std::string address = std::move(turns.front());
        turns.pop_front();
        const auto found = waiting.find(address);
        Item item = std::move(found->second.front());
        found->second.pop_front();
        if (found->second.empty())
            waiting.erase(found);
        else
            turns.push_back(std::move(address));
        return item;
    }

    bool empty() const { return turns.empty(); }
    /// The addresses that have items waiting.
    size_t addresses() const { return turns.size(); }

private:
    std::unordered_map<std::string, std::deque<Item>> waiting;
    /// Each address that has items once, the next to be taken from first.
    std::deque<std::string> turns;
};

} // namespace Backend::Front

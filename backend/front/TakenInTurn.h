#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Backend::Front {

/// Items that wait, taken by address in turns weighted by what each item costs, each address's own in the order they
/// came. It keeps the time that each item would be done if every address that has items waiting were given an equal
/// share of the cost taken, all at once, and takes first the item that would be done first. So a cheap item waits only
/// for as much cost of each address ahead of it as its own, not for one whole item of each: beside a thousand addresses
/// each with an item 60 times as costly, it waits for about 17 of theirs, not a thousand, even when all of theirs came
/// at the same moment. However many cheap items one address adds, they take no more than its share of the cost, and an
/// address gets nothing for the time it had nothing waiting, so none can save up turns. Holds only the items and an
/// entry for each address that has any, so what it takes grows with what waits, not with how many ever came.
template <class Item>
class TakenInTurn {
public:
    /// Adds `item` of `address`, which costs `cost` to take, in any unit as long as it is the same for all.
    void Push(const std::string& address, Item item, uint64_t cost) {
        const auto [found, added] = waiting.try_emplace(address);
        std::deque<Waiting>& items = found->second;
        // Those of an address that has some already go on from where its last ends.
        const double done = (added ? now : items.back().done) + double(cost);
        items.push_back({std::move(item), cost, done});
        if (added) turns.push({done, nextTurn++, &*found});
    }

    /// The item that would be done first, of the address that came first among those whose would be done as soon.
    /// Only when not empty.
    Item Pop() {
        const Turn turn = turns.top();
        turns.pop();
        std::deque<Waiting>& items = turn.address->second;
        Waiting taken = std::move(items.front());
        items.pop_front();
        // Each of those that wait has been given as much of the cost as this one's share of it.
        now += double(taken.cost) / double(turns.size() + 1);
        if (items.empty())
            waiting.erase(std::string(turn.address->first));
        else
            turns.push({items.front().done, nextTurn++, turn.address});
        // With nothing waiting, no address is owed anything, and the count can start again.
        if (turns.empty()) now = 0;
        return std::move(taken.item);
    }

    bool empty() const { return turns.empty(); }
    /// The addresses that have items waiting.
    size_t addresses() const { return turns.size(); }

private:
    struct Waiting {
        Item item;
        uint64_t cost;
        /// When it would be done, counted in the cost that each address that waits has been given since the first.
        double done;
    };
    using Entry = std::pair<const std::string, std::deque<Waiting>>;
    /// An address's first waiting item, where the address waits for its next turn.
    struct Turn {
        double done;
        /// Breaks ties by the order in which the addresses got in line.
        uint64_t order;
        /// Stays put while the map grows.
        Entry* address;
        bool operator>(const Turn& other) const { return done != other.done ? done > other.done : order > other.order; }
    };

    std::unordered_map<std::string, std::deque<Waiting>> waiting;
    /// Each address that has items once, the one whose first item would be done first on top.
    std::priority_queue<Turn, std::vector<Turn>, std::greater<>> turns;
    /// What every address that waits has been given so far, and so when a newcomer's items begin.
    double now = 0;
    uint64_t nextTurn = 0;
};

} // namespace Backend::Front

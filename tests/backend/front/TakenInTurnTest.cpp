#include "backend/front/TakenInTurn.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using Backend::Front::TakenInTurn;

namespace {

/// Items named for their address and their number there.
struct Named {
    std::string address;
    int number;
};

std::string Take(TakenInTurn<std::string>& waiting, int count) {
    std::string taken;
    for (int i = 0; i < count; ++i) taken += waiting.Pop() + " ";
    return taken;
}

} // namespace

TEST(TakenInTurn, ItemsOfEqualCostAreTakenOneOfEachAddressInTurn) {
    TakenInTurn<std::string> waiting;
    for (int i = 1; i <= 50; ++i) {
        waiting.Push("203.0.113.1", "a" + std::to_string(i), 100);
        waiting.Push("203.0.113.2", "b" + std::to_string(i), 100);
    }
    waiting.Push("198.51.100.7", "c1", 100);
    EXPECT_EQ(Take(waiting, 6), "a1 b1 c1 a2 b2 a3 ");

    // One that comes again once it has nothing waiting gets nothing for the time between: it takes its turns beside
    // the others from then on, rather than all those it missed at once.
    for (int i = 2; i <= 4; ++i) waiting.Push("198.51.100.7", "c" + std::to_string(i), 100);
    EXPECT_EQ(Take(waiting, 9), "b3 c2 a4 b4 c3 a5 b5 c4 a6 ");

    while (!waiting.empty()) waiting.Pop();
    EXPECT_EQ(waiting.addresses(), 0u) << "an address with nothing waiting is forgotten";
}

TEST(TakenInTurn, ASmallItemWaitsForAsMuchOfEachAddressAsItCostsNotForAWholeItemOfEach) {
    // A thousand addresses each send an item 60 times as costly as a small one, and another as soon as the last is
    // taken: all at once, or spread out by the time they have waited.
    constexpr int CROWD = 1000;
    constexpr uint64_t LARGE = 60'000, SMALL = 1'000;
    for (const int takenBefore : {100, 3 * CROWD + 123}) {
        TakenInTurn<Named> waiting;
        for (int i = 0; i < CROWD; ++i)
            waiting.Push("10.0." + std::to_string(i), {"10.0." + std::to_string(i), 0}, LARGE);
        for (int i = 0; i < takenBefore; ++i) {
            const Named taken = waiting.Pop();
            waiting.Push(taken.address, {taken.address, taken.number + 1}, LARGE);
        }
        EXPECT_EQ(waiting.addresses(), size_t(CROWD));

        waiting.Push("192.0.2.1", {"192.0.2.1", 0}, SMALL);
        int before = 0;
        while (waiting.Pop().address != "192.0.2.1") ++before;
        EXPECT_LE(before, int(CROWD * SMALL / LARGE) + 1)
            << "after " << takenBefore << "; in turns of one item each, it would wait for all";
    }
}

TEST(TakenInTurn, EachAddressGetsAnEqualShareOfTheCostHoweverItIsCut) {
    // One address sends many cheap items, another few costly ones, a third items of every size; each waits all along.
    TakenInTurn<Named> waiting;
    const std::map<std::string, std::vector<uint64_t>> sent = {
        {"cheap", std::vector<uint64_t>(2000, 10)},
        {"costly", std::vector<uint64_t>(20, 1000)},
        {"mixed", {1, 5000, 3, 700, 2000, 40, 40, 40, 3000, 1, 9000, 10, 2500}}};
    for (const auto& [address, costs] : sent)
        for (size_t i = 0; i < costs.size(); ++i) waiting.Push(address, {address, int(i)}, costs[i]);

    std::map<std::string, uint64_t> costTaken;
    std::map<std::string, int> nextOf;
    for (int i = 0; i < 1000; ++i) {
        const Named taken = waiting.Pop();
        EXPECT_EQ(taken.number, nextOf[taken.address]++) << "an address's own are taken in the order they came";
        costTaken[taken.address] += sent.at(taken.address)[size_t(taken.number)];
    }
    // Each has had nearly 10,000 of cost, short of the cheap one's by less than the item it waits on (of 1,000 and
    // 3,000); in turns of one item each, the costly and the mixed would have had all theirs, 20,000 and 22,335.
    for (const auto& [address, cost] : costTaken)
        EXPECT_NEAR(double(cost), double(costTaken.at("cheap")), 3000) << address;
    EXPECT_GT(costTaken.at("cheap"), 9000u);
    EXPECT_EQ(waiting.addresses(), 3u);
}

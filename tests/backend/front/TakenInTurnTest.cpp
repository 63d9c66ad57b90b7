#include "backend/front/TakenInTurn.h"

#include <gtest/gtest.h>

#include <string>

using Backend::Front::TakenInTurn;

TEST(TakenInTurn, EachAddressTakesItsTurnSoACrowdDelaysAnotherByOneOfEachOfTheirs) {
    TakenInTurn<std::string> waiting;
    for (int i = 1; i <= 50; ++i) {
        waiting.Push("203.0.113.1", "a" + std::to_string(i));
        waiting.Push("203.0.113.2", "b" + std::to_string(i));
    }
    waiting.Push("198.51.100.7", "c1");
    std::string taken;
    for (int i = 0; i < 6; ++i) taken += waiting.Pop() + " ";
    EXPECT_EQ(taken, "a1 b1 c1 a2 b2 a3 ");

    // One that comes again once it has nothing waiting goes behind those that have.
    waiting.Push("198.51.100.7", "c2");
    taken.clear();
    for (int i = 0; i < 3; ++i) taken += waiting.Pop() + " ";
    EXPECT_EQ(taken, "b3 a4 c2 ");

    while (!waiting.empty()) waiting.Pop();
    EXPECT_EQ(waiting.addresses(), 0u) << "an address with nothing waiting is forgotten";
}

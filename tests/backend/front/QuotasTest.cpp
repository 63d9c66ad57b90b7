#include "backend/front/Quotas.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;
using Backend::Front::Clock;
using Backend::Front::Quotas;

namespace {

constexpr Quotas::Limits LIMITS{
    .connections = 6, .connectionsPerAddress = 3, .newConnectionsPerSecond = 2, .bytes = 1000, .bytesPerAddress = 600};

} // namespace

TEST(Quotas, AnAddressOpensOnlySoManyAtOnceAndEachSecondAndTheServerOnlySoManyInAll) {
    Quotas quotas(LIMITS);
    const Clock::time_point start;
    std::vector<Quotas::Share> held;
    for (int i = 0; i < 2; ++i) held.push_back(*quotas.Admit("203.0.113.1", start));
    EXPECT_FALSE(quotas.Admit("203.0.113.1", start)) << "two at once, then no more this second";
    EXPECT_FALSE(quotas.Admit("203.0.113.1", start + 400ms));
    held.push_back(*quotas.Admit("203.0.113.1", start + 600ms));
    EXPECT_FALSE(quotas.Admit("203.0.113.1", start + 5s)) << "three open at once at most";
    held.pop_back();
    EXPECT_TRUE(quotas.Admit("203.0.113.1", start + 5s)) << "a closed connection still counts";

    for (const char* other : {"203.0.113.2", "203.0.113.3", "203.0.113.3"}) held.push_back(*quotas.Admit(other, start));
    held.push_back(*quotas.Admit("203.0.113.4", start));
    EXPECT_EQ(quotas.connections(), 6u);
    EXPECT_FALSE(quotas.Admit("203.0.113.5", start)) << "the server is full";
    held.clear();
    EXPECT_EQ(quotas.connections(), 0u);
    EXPECT_TRUE(quotas.Admit("203.0.113.5", start));
}

TEST(Quotas, AnAddressHoldsBytesWithinItsShareAndNeverMoreThanIsLeftFreeAndGivesThemBackWithTheConnection) {
    Quotas quotas(LIMITS);
    const Clock::time_point start;
    Quotas::Share first = *quotas.Admit("198.51.100.1", start);
    Quotas::Share second = *quotas.Admit("198.51.100.1", start);
    EXPECT_TRUE(first.Hold(300));
    EXPECT_FALSE(second.Hold(301)) << "beyond the address's share";
    EXPECT_EQ(second.held(), 0u) << "a refusal holds what was held";
    EXPECT_TRUE(second.Hold(200));
    EXPECT_TRUE(first.Hold(100)) << "holding less is always granted";

    {
        Quotas::Share other = *quotas.Admit("198.51.100.2", start);
        EXPECT_FALSE(other.Hold(400)) << "more than would be left free";
        EXPECT_TRUE(other.Hold(350));
        Quotas::Share small = *quotas.Admit("198.51.100.3", start);
        EXPECT_FALSE(small.Hold(200));
        EXPECT_TRUE(small.Hold(100)) << "a crowd of addresses leaves room for a small one";
        EXPECT_EQ(quotas.bytes(), 750u);
    }
    EXPECT_EQ(quotas.bytes(), 300u) << "a closed connection gives back what it held";
    Quotas::Share moved = std::move(first);
    EXPECT_EQ(quotas.connections(), 2u);
    EXPECT_TRUE(quotas.Admit("198.51.100.3", start)->Hold(350));
}

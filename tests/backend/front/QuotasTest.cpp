#include "backend/front/Quotas.h"

#include <gtest/gtest.h>

#include <map>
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

TEST(Quotas, ABodysLengthCountsOnlyAgainstItsAddressAndLargeRequestsLeaveSmallOnesTheirRoom) {
    Quotas quotas({.connections = 10,
                   .connectionsPerAddress = 5,
                   .newConnectionsPerSecond = 5,
                   .bytes = 1000,
                   .bytesPerAddress = 600,
                   .bytesForSmall = 200});
    const Clock::time_point start;
    const auto large = [](size_t held, size_t expected = 0) {
        return Quotas::Room{.held = held, .expected = expected, .small = false};
    };
    std::vector<Quotas::Share> held;
    for (const char* address : {"192.0.2.1", "192.0.2.1", "192.0.2.2", "192.0.2.3", "192.0.2.4", "192.0.2.5"})
        held.push_back(*quotas.Admit(address, start));
    EXPECT_TRUE(held[0].Hold(large(10, 500)));
    EXPECT_FALSE(held[1].Hold(large(10, 500))) << "an address promised itself more than its share";
    EXPECT_EQ(quotas.bytes(), 10u) << "a promise took the server's room";

    EXPECT_TRUE(held[2].Hold(large(350)));
    EXPECT_TRUE(held[3].Hold(large(220)));
    EXPECT_TRUE(held[4].Hold(large(110)));
    EXPECT_FALSE(held[5].Hold(large(60))) << "large requests took the room kept for small ones";
    EXPECT_TRUE(held[5].Hold(60)) << "a small request found no room";
    EXPECT_EQ(quotas.bytes(), 750u);
}

TEST(Quotas, AHandshakeOfAnAddressThatHoldsHardlyAnythingMayUseTheRoomKeptForSmallRequests) {
    constexpr size_t HANDSHAKE = 50 << 10;
    Quotas quotas({.connections = 1000,
                   .connectionsPerAddress = 20,
                   .newConnectionsPerSecond = 20,
                   .bytes = 40 * HANDSHAKE,
                   .bytesPerAddress = 20 * HANDSHAKE,
                   .bytesForSmall = 10 * HANDSHAKE});
    const Clock::time_point start;
    const Quotas::Room handshake{.held = HANDSHAKE, .small = false, .what = Quotas::Room::For::HANDSHAKE};
    std::vector<Quotas::Share> held;
    // Stalled handshakes, ten from each of a crowd of addresses, until the room not kept for small requests is full.
    for (int address = 1; quotas.bytes() < 29 * HANDSHAKE; ++address)
        for (int i = 0; i < 10; ++i) {
            held.push_back(*quotas.Admit("192.0.2." + std::to_string(address), start));
            held.back().Hold(handshake);
        }
    EXPECT_LE(quotas.bytes(), 30 * HANDSHAKE) << "the stalled handshakes took the room kept for small requests";

    held.push_back(*quotas.Admit("192.0.2.1", start));
    EXPECT_FALSE(held.back().Hold(handshake)) << "an address that holds ten took the room kept for small requests";
    for (const char* newcomer : {"198.51.100.7", "198.51.100.8"}) {
        held.push_back(*quotas.Admit(newcomer, start));
        EXPECT_TRUE(held.back().Hold(handshake)) << newcomer << " could not begin its handshake";
    }
}

TEST(Quotas, CountsWhatItRefusesForTheLogAtMostOnceASecond) {
    Quotas quotas(LIMITS);
    const Clock::time_point start;
    std::vector<Quotas::Share> held;
    for (int i = 0; i < 2; ++i) held.push_back(*quotas.Admit("203.0.113.1", start));
    EXPECT_FALSE(quotas.Admit("203.0.113.1", start));
    EXPECT_FALSE(held[0].Hold(601));
    EXPECT_TRUE(held[0].Hold(500));
    held.push_back(*quotas.Admit("203.0.113.2", start));
    EXPECT_FALSE(held[2].Hold({.held = 300, .what = Quotas::Room::For::REPLY}));
    EXPECT_FALSE(held[2].Hold({.held = 300, .what = Quotas::Room::For::HANDSHAKE}));
    EXPECT_EQ(
        quotas.Report(start),
        (std::vector<std::string>{"Connections refused: 1, of which 0 from addresses with 3 open, 1 from addresses "
                                  "past 2 new a second and 0 with 6 open in all",
                                  "Requests, replies and handshakes refused for want of memory: 1, 1 and 1; 1 "
                                  "past their address's 600 bytes and 2 past what the 1000 bytes for all had "
                                  "left"}));

    EXPECT_FALSE(held[2].Hold(300));
    EXPECT_TRUE(quotas.Report(start + 500ms).empty()) << "more than one line a second";
    EXPECT_EQ(quotas.Report(start + 1s),
              (std::vector<std::string>{"Requests, replies and handshakes refused for want of memory: 1, 0 and 0; 0 "
                                        "past their address's 600 bytes and 1 past what the 1000 bytes for all had "
                                        "left"}));
    EXPECT_TRUE(quotas.Report(start + 3s).empty()) << "counted twice";
}

namespace {

/// Holds connections as an event loop does, and notes which it is asked to close.
struct Holder : Quotas::Holder {
    void GiveWay(uint64_t id) override { asked.push_back(id); }
    std::vector<uint64_t> asked;
};

} // namespace

TEST(Quotas, AtTheCapANewcomerTakesThePlaceOfTheConnectionThatHasDoneLeastOfTheAddressThatHoldsTheMost) {
    Quotas quotas({.connections = 8,
                   .connectionsPerAddress = 6,
                   .newConnectionsPerSecond = 10,
                   .bytes = 1000,
                   .bytesPerAddress = 600});
    const Clock::time_point start;
    Holder holder;
    std::map<uint64_t, Quotas::Share> held;
    const auto admit = [&](const std::string& peer, uint64_t id) {
        std::optional<Quotas::Share> share = quotas.Admit(peer, start, {&holder, id});
        if (share) held.emplace(id, std::move(*share));
        return share.has_value();
    };
    // A crowd's address holds five, the first of which has had a whole request; another holds three.
    for (uint64_t id = 1; id <= 5; ++id) ASSERT_TRUE(admit("203.0.113.1", id));
    held.at(1).Served();
    for (uint64_t id = 11; id <= 13; ++id) ASSERT_TRUE(admit("203.0.113.2", id));

    EXPECT_TRUE(admit("198.51.100.1", 21)) << "a newcomer was refused at the cap";
    EXPECT_EQ(holder.asked, (std::vector<uint64_t>{2})) << "not the one held longest that has had no whole request";
    EXPECT_EQ(quotas.connections(), 9u) << "one that gives way holds its file until it has gone";
    EXPECT_FALSE(admit("203.0.113.2", 14)) << "an address that holds its share took a place";
    EXPECT_TRUE(admit("198.51.100.1", 22)) << "a known address below its share was refused";
    EXPECT_EQ(holder.asked, (std::vector<uint64_t>{2, 3}));
    EXPECT_FALSE(admit("203.0.113.1", 6)) << "the crowd took back a place it gave";

    // Once those have gone, it holds three: the one served, and two younger ones of which one is served too. Served
    // ones go last, the one held longest first.
    held.erase(2);
    held.erase(3);
    EXPECT_EQ(quotas.connections(), 8u);
    held.erase(13);
    held.at(4).Served();
    ASSERT_TRUE(admit("198.51.100.2", 31)) << "room was left when one went";
    EXPECT_EQ(holder.asked.size(), 2u) << "one gave way below the cap";
    EXPECT_TRUE(admit("198.51.100.3", 41));
    EXPECT_EQ(holder.asked.back(), 5u);
    for (const uint64_t gone : {5, 12, 22}) held.erase(gone);
    for (const uint64_t id : {51, 61}) ASSERT_TRUE(admit("198.51.100." + std::to_string(id / 10), id));
    EXPECT_TRUE(admit("198.51.100.8", 81));
    EXPECT_EQ(holder.asked.back(), 1u) << "of those that have all been served, not the one held longest";

    const std::vector<std::string> report = quotas.Report(start);
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0],
              "Connections refused: 2, of which 0 from addresses with 6 open, 0 from addresses past 10 new "
              "a second and 2 with 8 open in all");
    EXPECT_EQ(report[1],
              "Connections that gave way at 8 open in all to newcomers from addresses that held less "
              "than their share: 4, each of the address that held the most");
}

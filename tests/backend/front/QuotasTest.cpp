/*
 * Drives Quotas with connections and requests for memory and checks what it grants, refuses, takes
 * back and reports. Admit answers a Share or nothing; the Share then asks for memory with Hold,
 * whose figure replaces what it held before, and its destruction gives back both its place and its
 * bytes. Times are passed in to Admit and Report, so their limits by the second need no waiting,
 * while the age of a request under way is measured from the real clock. Shares give back to their
 * Quotas when they go, so each test declares the Quotas before whatever holds them.
 */
#include "backend/front/Quotas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Backend::Front::Clock;
using Backend::Front::Quotas;

namespace {

// bytesForSmall is left out, and the sums in the tests that use these limits run against the whole
// 1000 bytes.
constexpr Quotas::Limits LIMITS{
    .connections = 6, .connectionsPerAddress = 3, .newConnectionsPerSecond = 2, .bytes = 1000, .bytesPerAddress = 600};

} // namespace

TEST(Quotas, AnAddressOpensOnlySoManyAtOnceAndEachSecondAndTheServerOnlySoManyInAll) {
    Quotas quotas(LIMITS);
    const Clock::time_point start;
    std::vector<Quotas::Share> held;
    for (int i = 0; i < 2; ++i) held.push_back(*quotas.Admit("203.0.113.1", start));
    EXPECT_FALSE(quotas.Admit("203.0.113.1", start)) << "two at once, then no more this second";
    // At 2 a second, a new connection is earned every 500 ms: 400 ms after the first two is too
    // early, 600 ms is enough.
    EXPECT_FALSE(quotas.Admit("203.0.113.1", start + 400ms));
    held.push_back(*quotas.Admit("203.0.113.1", start + 600ms));
    EXPECT_FALSE(quotas.Admit("203.0.113.1", start + 5s)) << "three open at once at most";
    held.pop_back();
    // The Share granted here is a temporary that closes within the statement, so two of this
    // address stay open.
    EXPECT_TRUE(quotas.Admit("203.0.113.1", start + 5s)) << "a closed connection still counts";

    // Beside the two still held, these three make five and the next one six, with no address at
    // its own limit of three.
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
    // Hold names a connection's new total. With 300 held by the first, 301 here would make 601 of
    // the address's 600, while 200 makes 500.
    EXPECT_FALSE(second.Hold(301)) << "beyond the address's share";
    EXPECT_EQ(second.held(), 0u) << "a refusal holds what was held";
    EXPECT_TRUE(second.Hold(200));
    EXPECT_TRUE(first.Hold(100)) << "holding less is always granted";

    {
        Quotas::Share other = *quotas.Admit("198.51.100.2", start);
        // An address may hold no more than would then be left free. Beside the 300 of the first
        // address, 400 would make 700 and leave 300, so it is refused; 350 makes 650 and leaves
        // 350.
        EXPECT_FALSE(other.Hold(400)) << "more than would be left free";
        EXPECT_TRUE(other.Hold(350));
        Quotas::Share small = *quotas.Admit("198.51.100.3", start);
        // With 650 held, 200 would leave 150 and is refused, while 100 leaves 250.
        EXPECT_FALSE(small.Hold(200));
        EXPECT_TRUE(small.Hold(100)) << "a crowd of addresses leaves room for a small one";
        EXPECT_EQ(quotas.bytes(), 750u);
    }
    EXPECT_EQ(quotas.bytes(), 300u) << "a closed connection gives back what it held";
    // A move hands over the place and the bytes, so the count stays at two instead of rising for
    // `moved` or falling for the emptied `first`.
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
    // `expected` is what a body is still to bring. It counts against the address's 600 but not
    // against the server's 1000.
    const auto large = [](size_t held, size_t expected = 0) {
        return Quotas::Room{.held = held, .expected = expected, .small = false};
    };
    std::vector<Quotas::Share> held;
    for (const char* address : {"192.0.2.1", "192.0.2.1", "192.0.2.2", "192.0.2.3", "192.0.2.4", "192.0.2.5"})
        held.push_back(*quotas.Admit(address, start));
    // 10 held and 500 promised, twice over, make 1020 for one address, past its 600. The second is
    // refused and the server's total stays at the 10 of the first.
    EXPECT_TRUE(held[0].Hold(large(10, 500)));
    EXPECT_FALSE(held[1].Hold(large(10, 500))) << "an address promised itself more than its share";
    EXPECT_EQ(quotas.bytes(), 10u) << "a promise took the server's room";

    // Large requests share the 800 left once 200 are kept for small ones, and must leave as much
    // as their address holds: 350 makes 360 and leaves 440, 220 makes 580 and leaves 220, 110
    // makes 690 and leaves 110. Another 60 would make 750 and leave 50, so it fails as a large
    // one; as a small one it is measured against 1000 and leaves 250.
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
    // Not small, so what lets it into the room kept for small requests is its being a handshake of
    // an address that holds little.
    const Quotas::Room handshake{.held = HANDSHAKE, .small = false, .what = Quotas::Room::For::HANDSHAKE};
    std::vector<Quotas::Share> held;
    // Stalled handshakes, ten from each of a crowd of addresses, until the room not kept for small requests is full.
    for (int address = 1; quotas.bytes() < 29 * HANDSHAKE; ++address)
        for (int i = 0; i < 10; ++i) {
            held.push_back(*quotas.Admit("192.0.2." + std::to_string(address), start));
            // The answer is ignored because refusals are expected here: an address is turned down
            // once it would hold more than is left, and the loop goes on with fresh addresses,
            // whose first handshakes still fit, until 29 are held.
            held.back().Hold(handshake);
        }
    EXPECT_LE(quotas.bytes(), 30 * HANDSHAKE) << "the stalled handshakes took the room kept for small requests";

    // The connection itself is admitted, as the eleventh of the twenty its address may have; it is
    // the memory that is refused.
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
    // Refused for the address's sake, 601 being past 600. Once 500 are held, 300 for another
    // address would make 800 and leave 200, so the reply and the handshake below are refused for
    // the server's.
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

    // Counted but not reported 500 ms after the last report; it comes out a full second after
    // that. A line with nothing new to count is left out, and reporting starts the counts afresh,
    // so the call at 3 s finds none.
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
    // Notes the id and closes nothing, so a connection that was asked still counts until the test
    // erases its Share.
    void GiveWay(uint64_t id) override { asked.push_back(id); }
    std::vector<uint64_t> asked;
};

constexpr size_t KB = 1 << 10;

/// A request under way that began `ago` and has had `arrived` bytes of its body since.
Quotas::Room UnderWay(size_t held, size_t arrived, Clock::duration ago, bool small = true) {
    // Hold takes no time, so the start is set back from the real clock. `arrived` over `ago` is
    // the speed by which the slowest request is found.
    return {.held = held, .small = small, .begun = Clock::now() - ago, .arrived = arrived};
}

/// Shares admitted at once, each of which counts the times it was told to give way.
struct Connections {
    explicit Connections(Quotas& quotas) : quotas(quotas) {}

    Quotas::Share& Open(const std::string& address) {
        // Held by pointer, so that the references Open hands out stay good while the vector grows,
        // until their Share is removed. All are admitted at one instant, so an address can be
        // opened no more often than its new connections a second allow.
        shares.push_back(std::make_unique<Quotas::Share>(*quotas.Admit(address, Clock::time_point())));
        // The callback keeps the address of this counter, which must not move when `told` grows.
        told.push_back(std::make_unique<int>(0));
        shares.back()->WhenToGiveWay([count = told.back().get()] { ++*count; });
        return *shares.back();
    }
    /// The connections that were told to give way, by the order they were opened in.
    std::vector<size_t> GaveWay() const {
        std::vector<size_t> gave;
        for (size_t i = 0; i < shares.size(); ++i) {
            // Checks on the way that the callback ran once for a Share that gave way and not at
            // all for another. The indices of the two vectors agree as long as nothing is opened
            // after `shares` was cut short.
            EXPECT_EQ(*told[i], shares[i]->gaveWay() ? 1 : 0) << i;
            if (shares[i]->gaveWay()) gave.push_back(i);
        }
        return gave;
    }

    Quotas& quotas;
    std::vector<std::unique_ptr<Quotas::Share>> shares;
    std::vector<std::unique_ptr<int>> told;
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
        // The holder and the id say whom to ask when this connection has to give way.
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
    // Leaves seven, one below the cap, so the next newcomer needs nobody's place.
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
    // The two refused are 14 and 6; the four that gave way are 2, 3, 5 and 1.
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0],
              "Connections refused: 2, of which 0 from addresses with 6 open, 0 from addresses past 10 new "
              "a second and 2 with 8 open in all");
    EXPECT_EQ(report[1],
              "Connections that gave way at 8 open in all to newcomers from addresses that held less "
              "than their share: 4, each of the address that held the most");
}

TEST(Quotas, PastTheBudgetTheSlowestRequestUnderWayOfTheAddressThatHoldsTheMostGivesWayToASmallOneOfALightAddress) {
    Quotas quotas({.connections = 100,
                   .connectionsPerAddress = 10,
                   .newConnectionsPerSecond = 10,
                   .bytes = 2048 * KB,
                   .bytesPerAddress = 1024 * KB});
    Connections open(quotas);
    // The heaviest address: two bodies under way, the second far slower, and a request with the server, which holds
    // the most but is not under way.
    ASSERT_TRUE(open.Open("192.0.2.1").Hold(UnderWay(300 * KB, 200 * KB, 10s)));
    // 20 KB in 10 s against 200 KB for the one before. The bodies of the other two addresses are
    // slower still, so the test tells choosing the address first from choosing the slowest of all.
    ASSERT_TRUE(open.Open("192.0.2.1").Hold(UnderWay(200 * KB, 20 * KB, 10s)));
    ASSERT_TRUE(open.Open("192.0.2.1").Hold(400 * KB));
    // Another that holds less, and one that holds a little more than is light, with a slow body each.
    ASSERT_TRUE(open.Open("192.0.2.2").Hold(UnderWay(500 * KB, 1, 20s)));
    ASSERT_TRUE(open.Open("192.0.2.3").Hold(UnderWay(300 * KB, 1, 20s)));
    ASSERT_EQ(quotas.bytes(), 1700 * KB);

    Quotas::Share& large = open.Open("198.51.100.1");
    // 200 KB more would make 1900 and leave 148, so it fits only if another gives way, which a
    // large request cannot bring about.
    EXPECT_FALSE(large.Hold(UnderWay(200 * KB, 0, 0s, false))) << "a large request pushed another out";
    Quotas::Share& heavier = open.Open("192.0.2.3");
    // Its address holds 300 KB already; with 200 more it would hold 500 and leave the same 148.
    EXPECT_FALSE(heavier.Hold(200 * KB)) << "an address that holds more than a little pushed another out";
    EXPECT_TRUE(open.GaveWay().empty());

    Quotas::Share& newcomer = open.Open("198.51.100.2");
    // The same sums, but small and from an address that holds nothing: the 200 KB of connection 1
    // go, the total stays at 1700 and 348 are left.
    EXPECT_TRUE(newcomer.Hold(200 * KB));
    EXPECT_EQ(open.GaveWay(), std::vector<size_t>{1});
    EXPECT_EQ(open.shares[1]->held(), 0u);
    EXPECT_EQ(quotas.bytes(), 1700 * KB) << "what gave way still counts";
    EXPECT_FALSE(open.shares[1]->Hold(UnderWay(1, 1, 0s))) << "what gave way holds more";
    EXPECT_TRUE(open.shares[1]->Hold(0));

    // Twice more, each time of the address that holds the most of those with requests under way.
    EXPECT_TRUE(open.Open("198.51.100.3").Hold(250 * KB));
    EXPECT_TRUE(open.Open("198.51.100.4").Hold(250 * KB));
    EXPECT_EQ(open.GaveWay(), (std::vector<size_t>{0, 1, 3}));
    EXPECT_EQ(quotas.bytes(), 1400 * KB);
    EXPECT_EQ(quotas.Report(Clock::time_point()).back(),
              "Requests under way that gave way for memory to small ones of addresses holding less or of kept "
              "connections, and were closed: 3");

    // The address that holds the most has nothing under way left but what asks.
    open.shares.resize(3);
    Quotas::Share& last = open.Open("192.0.2.1");
    const Quotas::Room more{.held = 1200 * KB, .begun = Clock::now(), .kept = true};
    EXPECT_FALSE(last.Hold(more)) << "a request pushed out itself, or one that was not under way";
    // Asked of the Share itself: after the cut, its index in `shares` is not that of its counter
    // in `told`.
    EXPECT_FALSE(last.gaveWay());
}

TEST(Quotas, AKeptConnectionsNextSmallRequestAlwaysFindsRoomPastItsAddresssShareAndPastTheBudget) {
    Quotas quotas({.connections = 100,
                   .connectionsPerAddress = 10,
                   .newConnectionsPerSecond = 10,
                   .bytes = 2048 * KB,
                   .bytesPerAddress = 800 * KB});
    Connections open(quotas);
    // A café behind one address: a kept connection, and slow bodies of others beside it that fill the address's
    // share.
    Quotas::Share& kept = open.Open("203.0.113.1");
    ASSERT_TRUE(open.Open("203.0.113.1").Hold(UnderWay(400 * KB, 1, 10s)));
    ASSERT_TRUE(open.Open("203.0.113.1").Hold(UnderWay(390 * KB, 100 * KB, 10s)));
    Quotas::Share& fresh = open.Open("203.0.113.1");
    // The two bodies hold 790 KB of the address's 800, so 20 more do not fit.
    EXPECT_FALSE(fresh.Hold(20 * KB)) << "a new connection took the place of another of its address";
    // Being kept lets it push out the slowest body of its own address: 400 KB go, and 390 + 20
    // make 410.
    EXPECT_TRUE(kept.Hold({.held = 20 * KB, .kept = true}));
    EXPECT_EQ(open.GaveWay(), std::vector<size_t>{1});

    // Beside addresses that fill the budget, it pushes out one of the address that holds the most, though its own
    // holds more than a little.
    for (const char* other : {"203.0.113.2", "203.0.113.2", "203.0.113.3", "203.0.113.3", "203.0.113.4"})
        ASSERT_TRUE(open.Open(other).Hold(UnderWay(other[10] == '3' ? 240 * KB : 250 * KB, 1, 10s)));
    ASSERT_EQ(quotas.bytes(), 1640 * KB);
    EXPECT_FALSE(fresh.Hold(100 * KB));
    EXPECT_TRUE(kept.Hold({.held = 120 * KB, .kept = true}));
    EXPECT_EQ(open.GaveWay(), (std::vector<size_t>{1, 4}));

    // But never itself, nor another where that would not be enough.
    open.shares.resize(4);
    ASSERT_TRUE(kept.Hold({.held = 200 * KB, .begun = Clock::now(), .kept = true}));
    // 900 KB are past the address's 800 by themselves. Pushing out the 390 KB of connection 2
    // would not help, so it is spared.
    EXPECT_FALSE(kept.Hold({.held = 900 * KB, .begun = Clock::now(), .kept = true}));
    EXPECT_EQ(open.GaveWay(), std::vector<size_t>{1}) << "a request gave way for nothing";
}

TEST(Quotas, RequestsGiveWayAcrossThreadsAndWhatIsCountedIsWhatTheSharesHold) {
    Quotas quotas({.connections = 10'000,
                   .connectionsPerAddress = 1000,
                   .newConnectionsPerSecond = 1000,
                   .bytes = 4096 * KB,
                   .bytesPerAddress = 4096 * KB});
    // Two threads fill the budget with slow bodies from an address each, which grow whenever they may; two more ask
    // for small requests from ever new addresses, which push the bodies out.
    std::vector<std::vector<Quotas::Share>> kept(4);
    // Atomic because shares of two threads add to it, perhaps at the same time.
    std::atomic<int> gaveWay = 0;
    {
        // A jthread joins when it is destroyed, so the sums after this scope are taken with the
        // threads done.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread)
            threads.emplace_back([&, thread] {
                // A vector for each thread needs no lock of its own, but it moves its Shares as it
                // grows, perhaps while another thread makes one of them give way.
                std::vector<Quotas::Share>& mine = kept[size_t(thread)];
                // The small requests come once the bodies hold half the budget, so that some must give way.
                if (thread >= 2)
                    while (quotas.bytes() < 2048 * KB) std::this_thread::yield();
                // The bodies reach that half by themselves, so the wait ends: an address may hold
                // as much as it leaves free, which is 2048 KB for one alone and about 1365 KB each
                // for two.
                for (int i = 0; i < 300; ++i) {
                    const std::string from = thread < 2 ? "192.0.2." + std::to_string(thread)
                                                        : "198.51." + std::to_string(thread) + "." + std::to_string(i);
                    mine.push_back(*quotas.Admit(from, Clock::time_point() + std::chrono::seconds(i)));
                    mine.back().WhenToGiveWay([&] { ++gaveWay; });
                    const bool body = thread < 2;
                    // Hold sets the total, so a body grows through 16, 32 and 64 KB and a small
                    // request through 4, 8 and 16. The first refusal ends it, as for a body that
                    // has given way.
                    for (size_t held = 16 * KB; held <= 64 * KB; held *= 2)
                        if (!mine.back().Hold(body ? UnderWay(held, held / 2, 10s) : Quotas::Room{.held = held / 4}))
                            break;
                }
            });
    }
    size_t held = 0;
    for (const auto& shares : kept)
        for (const Quotas::Share& share : shares) held += share.held();
    // Bytes lost or counted twice between a Share that grows and another thread that makes it give
    // way would show here as a difference.
    EXPECT_EQ(quotas.bytes(), held);
    EXPECT_GT(gaveWay, 0);
    kept.clear();
    EXPECT_EQ(quotas.bytes(), 0u);
    EXPECT_EQ(quotas.connections(), 0u);
}

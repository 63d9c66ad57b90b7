/*
 * Checks how a budget of handshake time per second is shared among addresses. Admit decides
 * whether a handshake may begin, Spend tells the budget what it took, and Report gives a line for
 * the log about those turned away. Time is passed in as an argument, so the tests move it by hand
 * and never wait.
 */
#include "backend/front/HandshakeBudget.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace std::chrono_literals;
using Backend::Front::Clock;
using Backend::Front::HandshakeBudget;

namespace {

/// Begins as many of `count` handshakes of `peer` at `now` as the budget admits, each taking `each`.
int Begin(HandshakeBudget& budget, const std::string& peer, int count, Clock::duration each, Clock::time_point now) {
    // Spend follows each admission, since the budget goes by the time it is told of. A refusal
    // does not end the loop, so the rest are still tried and counted as turned away.
    int begun = 0;
    for (int i = 0; i < count; ++i)
        if (budget.Admit(peer, now)) {
            budget.Spend(each);
            ++begun;
        }
    return begun;
}

} // namespace

TEST(HandshakeBudget, BeyondItsTimeOnlyAnAddressBelowAnEqualShareBeginsOne) {
    // A tenth of each second, for handshakes of 10 ms: ten a second.
    HandshakeBudget budget(100ms);
    const Clock::time_point start = Clock::time_point() + 1h;
    EXPECT_EQ(Begin(budget, "203.0.113.1", 50, 10ms, start), 10);
    // The budget is already used up, but with two addresses an equal share is five of the ten, and
    // this one may still reach it.
    EXPECT_EQ(Begin(budget, "203.0.113.2", 50, 10ms, start), 5) << "an address that had none gets half";
    EXPECT_EQ(Begin(budget, "203.0.113.1", 1, 10ms, start + 500ms), 0);
    // The first second now holds 10 + 5 + 1 = 16 handshakes, or 160 ms. Half of that, 80 ms, still
    // counts at 1.5 seconds and leaves room for two more.
    EXPECT_EQ(Begin(budget, "198.51.100.9", 1, 10ms, start + 500ms), 1) << "a newcomer is always let in";

    // Half a second on, half of the last second still counts.
    EXPECT_EQ(Begin(budget, "203.0.113.1", 50, 10ms, start + 1500ms), 2);
    EXPECT_EQ(Begin(budget, "203.0.113.1", 50, 10ms, start + 5s), 10) << "what was long ago counts for nothing";
}

TEST(HandshakeBudget, ALoopThatIsBehindBeginsOnlyThoseOfAddressesThatBeganHardlyAny) {
    HandshakeBudget budget(100ms);
    const Clock::time_point start = Clock::time_point() + 1h;
    EXPECT_EQ(Begin(budget, "203.0.113.1", 3, 10ms, start), 3);
    EXPECT_FALSE(budget.Admit("203.0.113.1", start, true)) << "three of ten is within its share, but not hardly any";
    // Nothing is spent here, so admissions alone count: the address gets two while the loop is
    // behind, and the third is refused.
    EXPECT_TRUE(budget.Admit("198.51.100.9", start, true));
    EXPECT_TRUE(budget.Admit("198.51.100.9", start, true));
    EXPECT_FALSE(budget.Admit("198.51.100.9", start, true));
    EXPECT_TRUE(budget.Admit("203.0.113.1", start, false)) << "the budget itself is not used up";
}

TEST(HandshakeBudget, CountsWhatItTurnsAwayForTheLogAtMostOnceASecond) {
    HandshakeBudget budget(100ms);
    const Clock::time_point start = Clock::time_point() + 1h;
    EXPECT_EQ(budget.Report(start), std::nullopt) << "nothing turned away, nothing to say";
    // Four of the 14 are turned away here. With the one refused below while a loop is behind, that
    // makes the five in the line.
    EXPECT_EQ(Begin(budget, "203.0.113.1", 14, 10ms, start), 10);
    EXPECT_EQ(Begin(budget, "203.0.113.2", 1, 10ms, start), 1);
    EXPECT_TRUE(budget.Admit("203.0.113.2", start, true));
    EXPECT_FALSE(budget.Admit("203.0.113.2", start, true)) << "past hardly any while a loop is behind";
    const std::string line =
        "New TLS connections turned away for the time their handshakes would take: 5, of which 1 while a loop was "
        "behind";
    EXPECT_EQ(budget.Report(start), line);
    EXPECT_EQ(Begin(budget, "203.0.113.1", 1, 10ms, start + 500ms), 0);
    EXPECT_EQ(budget.Report(start + 500ms), std::nullopt) << "within the second of the last line";
    // The refusal at 500 ms was kept and is told now, a full second after the last line.
    EXPECT_NE(budget.Report(start + 1s), std::nullopt);
    EXPECT_EQ(budget.Report(start + 3s), std::nullopt) << "all told already";
}

TEST(HandshakeBudget, LearnsWhatAHandshakeCostsFromThoseThatRan) {
    HandshakeBudget budget(100ms);
    const Clock::time_point start = Clock::time_point() + 1h;
    // Both calls try 2000, more than either limit, so it is the time spent that stops them and not
    // the number tried.
    EXPECT_EQ(Begin(budget, "203.0.113.1", 2000, 100us, start), 1000) << "a thousand of 0.1 ms fit in 100 ms";
    EXPECT_EQ(Begin(budget, "203.0.113.2", 2000, 20ms, start + 10s), 5) << "five of 20 ms do";
}

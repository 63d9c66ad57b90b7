/*
 * Moves the server's clock to check what depends on the calendar: the daily attendance reward and
 * the weekly seasons with their ranks and payments. The tests ask as a client does and compare the
 * replies, and where a request is repeated, they check that nothing is paid twice.
 */
#include "tests/backend/ServerTest.h"

using namespace std::chrono_literals;
using Attendance = ServerTest;
using Seasons = ServerTest;

namespace {

/// From the tests' Wednesday noon to the start of Monday.
constexpr auto REST_OF_SEASON = 4 * 24h + 12h;

} // namespace

TEST_F(Attendance, PaysOnceADayAndStartsAgainAfterTheSeventh) {
    for (int visit = 0; visit < 8; ++visit) {
        EXPECT_EQ(Ask("status")["hasAttendReward"], 1);
        Json first = Ask("attend");
        EXPECT_EQ(first["curr"]["idx"], visit % 7);
        EXPECT_EQ(first["curr"]["reward"], 1);
        EXPECT_EQ(first["rewards"], first["list"][visit % 7]);

        // Stops one second short of the next day, where a second visit must pay nothing and report
        // 1 second left. After the 72 hours below, the clock is again one second before midnight,
        // so this skips 0.
        Skip(std::chrono::seconds(first["curr"]["remainTime"].get<int>() - 1));
        Json again = Ask("attend");
        EXPECT_EQ(again["curr"], (Json{{"idx", visit % 7}, {"reward", 0}, {"remainTime", 1}}));
        EXPECT_EQ(again["money"], first["money"]);
        EXPECT_EQ(again["hasAttendReward"], 0);
        // A missed day loses nothing.
        Skip(visit == 3 ? 72h : 1s);
    }
    EXPECT_EQ(coins(), 200 + 50 + 100 + 150 + 300 + 50);
    // The loop ended just after midnight, so this goes back to the start of the day before the
    // last paid visit. A day that is already behind pays nothing.
    Skip(-48h);
    EXPECT_EQ(Ask("attend")["curr"]["reward"], 0);
}

TEST_F(Seasons, RankByScoreThenByWhoWasFirst) {
    Json ranks = Ask("game/rank");
    EXPECT_EQ((Json{ranks["total"], ranks["me"]["r"], ranks["rankTop100"].size(), ranks["rankAround"].size()}),
              (Json{0, 0, 0, 0}));

    // Two rivals on each of 300, 299 ... 151.
    Backend::Staging::AddRivals(*server, 300, [](int n) { return 300 - (n - 1) / 2; });
    // Only the best run counts, so neither the 160 before the 200 nor the 170 after it matters.
    PlayEndless(160);
    PlayEndless(200);
    PlayEndless(170);
    ranks = Ask("game/rank");
    EXPECT_EQ(ranks["total"], 301);
    // Two rivals on each score from 300 to 201 make 200 ahead, and the two on 200 were there
    // first, so the player comes 203rd.
    EXPECT_EQ(ranks["me"]["r"], 203);
    ASSERT_EQ(ranks["rankTop100"].size(), 100u);
    // Ten rows on either side of the player's own, which is therefore at index 10.
    ASSERT_EQ(ranks["rankAround"].size(), 21u);
    EXPECT_EQ(ranks["rankAround"][10], ranks["me"]);
    for (const char* list : {"rankTop100", "rankAround"})
        for (Json& row : ranks[list]) {
            const int rank = row["r"];
            // Rivals are numbered in order of rank, but those behind the player are pushed down by
            // one: rank 204 is Rival 203.
            EXPECT_EQ(row["n"], rank == 203 ? "Ada" : "Rival " + std::to_string(rank - (rank > 203)));
            EXPECT_EQ(row["m"], int(rank == 203));
        }
}

TEST_F(Seasons, PayTheirRubiesOnceWhenTheyAreOver) {
    Backend::Staging::AddRivals(*server, 1, [](int) { return 90; });
    const int season = PlayEndless(50)["season"]["id"];
    // One second before Monday the season still runs, so there is no result and no reward yet.
    Skip(REST_OF_SEASON - 1s);
    EXPECT_EQ(Ask("status")["hasSeasonResult"], 0);
    EXPECT_FALSE(Ask("game/season", "mode=1")["result"].contains("reward"));

    Skip(1s);
    Json status = Ask("status");
    EXPECT_EQ(status["hasSeasonResult"], 1);
    EXPECT_EQ((Json{status["season"]["id"], status["season"]["score"]}), (Json{season + 1, 0}));
    // The second round asks again without an id: it gets the same result and reward, but the
    // rubies stay at 20.
    for (int i = 0; i < 2; ++i) {
        Json reply = Ask("game/season", "mode=1");
        EXPECT_EQ((Json{reply["result"]["id"], reply["result"]["score"], reply["result"]["rank"]}),
                  (Json{season, 50, 2}));
        EXPECT_EQ(reply["result"]["reward"]["ra"], 20);
        EXPECT_EQ(reply["money"]["ruby"], 20);
        EXPECT_EQ(reply["hasSeasonResult"], 0);
    }
}

TEST_F(Seasons, ARunThatOutlastsItsSeasonEarnsButIsNotRanked) {
    PlayEndless(50);
    Ask("endless/retry", "stage=0");
    Skip(REST_OF_SEASON);
    Json finish = Ask("endless/finish", Death(0, 15, 150));
    EXPECT_EQ(finish["extra"]["seasonEnded"], 1);
    EXPECT_EQ(finish["snakes"], Json::array({1}));
    // The new season starts at 0, and the old one, asked for below, keeps the 50 it had when it
    // ended.
    EXPECT_EQ(finish["season"]["score"], 0);
    EXPECT_EQ(Ask("game/season", "mode=0")["result"]["score"], 50);

    // The mark belongs to the run that outlasted its season and must not carry over to the next
    // game.
    Json next = Ask("game/start", "stage=1");
    EXPECT_EQ(next["game"]["seasonEnded"], 0);
    EXPECT_EQ(next["result"]["seasonEnded"], 0);
}

TEST_F(Seasons, AResultAskedForAgainWithItsIdIsTheSameSeasonPaidOnce) {
    // Two results wait each time. After a run, mode 0 tells of that run's season, once it is over; after a run in the
    // running season, as mode 1 always does, of the oldest.
    const std::tuple<const char*, bool, int> cases[] = {
        {"mode=1", false, 0}, {"mode=0", false, 1}, {"mode=0", true, 0}};
    // `told` is the index into `seasons` of the one the first request should be told of.
    for (auto [mode, playsNow, told] : cases) {
        Restart(Settings());
        const int older = PlayEndless(50)["season"]["id"];
        Skip(7 * 24h);
        const int later = PlayEndless(60)["season"]["id"];
        Skip(7 * 24h);
        const int seasons[] = {older, later};
        if (playsNow) PlayEndless(10);

        const Json first = Ask("game/season", std::string(mode) + "&rid=5e");
        const std::string stored = Everything();
        EXPECT_EQ(Ask("game/season", std::string(mode) + "&rid=5e"), first) << mode;
        EXPECT_EQ(Everything(), stored) << mode;
        // Alone in the season, the player is first and gets 30 rubies. The other result still
        // waits, hence the 1; once it is told as well, the sum is 60 and nothing waits.
        EXPECT_EQ((Json{first["result"]["id"], first["money"]["ruby"], first["hasSeasonResult"]}),
                  (Json{seasons[told], 30, 1}))
            << mode;

        // Another id is another request, which is told of the other season.
        const Json next = Ask("game/season", "mode=1&rid=6e");
        EXPECT_EQ((Json{next["result"]["id"], next["money"]["ruby"], next["hasSeasonResult"]}),
                  (Json{seasons[1 - told], 60, 0}))
            << mode;
        // Here the first answer was already the latest season, so a forgotten id could not be told
        // from a remembered one.
        if (told == 1) continue;

        // Only the latest few are remembered: then the same id is told of the latest season again.
        for (int ask = 0; ask < 8; ++ask) Ask("game/season", "mode=1&rid=7" + std::to_string(ask));
        EXPECT_EQ(Ask("game/season", std::string(mode) + "&rid=5e")["result"]["id"], seasons[1]) << mode;
    }
}

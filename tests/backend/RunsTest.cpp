/*
 * Plays stage and endless runs against a real server through the fixture's requests, and checks
 * what they cost, open and pay. A run opens with start, retry or next and closes with finish or
 * exit, and a finish carries a play log that must agree with what it claims. The clock is frozen,
 * so time passes only where a test skips it. A test begins with a new account of 10 lives, 3
 * tickets and 200 coins, which Arrange changes directly where a case needs another state.
 */
#include "tests/backend/ServerTest.h"

using namespace std::chrono_literals;
using Runs = ServerTest;

TEST_F(Runs, LivesAndTicketsReturnWithTimeUpToTheirCaps) {
    Arrange({{"lives", 7}, {"tickets", 0}});
    Ask("ping");
    // Each step is a wait, then the lives, the seconds to the next life and the tickets that
    // follow it. A life takes 300 s: of the 400 s, 300 bring the ninth life and 100 count towards
    // the tenth, which leaves 200. The first ticket is there once 1,200 s have passed in all, and
    // ten days stop at 10 lives and 3 tickets.
    const std::tuple<std::chrono::seconds, int, int, int> steps[] = {
        {299s, 7, 1, 0}, {1s, 8, 300, 0}, {400s, 9, 200, 0}, {500s, 10, 0, 1}, {240h, 10, 0, 3}};
    for (auto [wait, life, remainTime, ticket] : steps) {
        Skip(wait);
        EXPECT_EQ(Ask("ping")["items"]["20100"], (Json{{"amount", life}, {"remainTime", remainTime}}));
        EXPECT_EQ(tickets(), ticket);
    }
    // Time spent full is not saved up, and a clock set back costs at most one period.
    EXPECT_EQ(Ask("game/start", "stage=1")["items"]["20100"], (Json{{"amount", 9}, {"remainTime", 300}}));
    Skip(-24h);
    EXPECT_EQ(Ask("ping")["items"]["20100"], (Json{{"amount", 9}, {"remainTime", 300}}));
}

TEST_F(Runs, AStartCostsALifeAndOnlyAClearGivesItBack) {
    Ask("game/start", "stage=1");
    EXPECT_EQ(Ask("game/finish", Death(1, 4))["reward"]["ra"], 0);
    EXPECT_EQ(lives(), 9);
    // The start takes the lives from 9 to 8, and the clear brings them back to 9.
    ClearStage(1);
    EXPECT_EQ(lives(), 9);

    // 15 is above the 10 at which the refill stops, and the life that a clear returns must still
    // arrive there.
    Arrange({{"lives", 15}});
    ClearStage(2);
    EXPECT_EQ(lives(), 15);

    // The start leaves 9 lives and five minutes refill the tenth, so the life returned by the
    // clear must not make 11.
    Arrange({{"lives", 10}});
    Ask("game/next", "stage=3");
    Skip(5min);
    Ask("game/finish", Clear(3));
    EXPECT_EQ(lives(), 10);

    Arrange({{"lives", 0}});
    EXPECT_EQ(CodeOf("game/retry", "stage=3"), 402);
}

TEST_F(Runs, StagesOpenOneByOneAndEndlessAfterTheThird) {
    for (int stage = 1; stage <= 3; ++stage) {
        // Checked before each clear, so the next stage and the endless mode must both still be
        // shut. A locked stage gives 403, whereas stage 151 below gives 404, as the settings hold
        // only 150 stages.
        EXPECT_EQ(CodeOf("endless/start", "stage=0"), 403);
        EXPECT_EQ(CodeOf("game/start", "stage=" + std::to_string(stage + 1)), 403);
        EXPECT_EQ(ClearStage(stage)["extra"]["endlessUnlocked"], int(stage == 3));
    }
    EXPECT_EQ(Ask("status")["eu"], 1);
    EXPECT_EQ(Ask("endless/start", "stage=0")["items"]["20200"]["amount"], 2);

    Arrange({{"cleared", 150}});
    EXPECT_EQ(CodeOf("game/next", "stage=151"), 404);
}

TEST_F(Runs, ARepeatedRequestIsAnsweredAlikeAndCountsOnce) {
    Arrange({{"cleared", 3}});
    const std::tuple<const char*, const char*, const char*, std::string, const char*> runs[] = {
        {"game/start", "stage=4", "game/finish", Death(4, 2), "game/exit"},
        {"game/retry", "stage=4", "game/finish", Clear(4), "game/exit"},
        {"game/next", "stage=5", "game/finish", Clear(5), "game/exit"},
        {"endless/start", "stage=0", "endless/finish", Death(0, 25, 210), "endless/exit"},
        {"endless/retry", "stage=0", "endless/finish", Death(0, 25, 210), "endless/exit"}};
    for (const auto& [start, stage, finish, play, exit] : runs) {
        const std::pair<const char*, std::string> requests[] = {{start, stage}, {finish, play}, {exit, ""}};
        for (const auto& [path, params] : requests) {
            // Ask throws on a refusal, so the first request is known to have been accepted. The
            // dump is taken between the two sendings without a request of its own, and an equal
            // one afterwards shows that the repeat wrote nothing.
            const Json first = Ask(path, params);
            const std::string stored = Everything();
            EXPECT_EQ(Ask(path, params), first) << path;
            EXPECT_EQ(Everything(), stored) << path;
        }
    }
    // Of ten lives only the death in stage 4 keeps one, as the two clears return theirs. The two
    // endless starts take 2 of the 3 tickets; a repeat that counted would show in these totals.
    EXPECT_EQ(lives(), 9);
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(coins(), 200 + 50 + 2 * 50);
}

TEST_F(Runs, AnAbandonedRunIsNotTakenForALostReply) {
    Ask("game/start", "stage=1");
    Ask("status");
    // The same start as before, but with a status in between, so it is a new run and costs a
    // second life.
    Ask("game/start", "stage=1");
    EXPECT_EQ(lives(), 8);
}

TEST_F(Runs, AFinishNeedsAnOpenRunAndALogThatBearsItOut) {
    EXPECT_EQ(CodeOf("game/finish", Clear(1)), 409);
    EXPECT_EQ(CodeOf("endless/finish", Death(0, 1, 5)), 409);
    // Each finish but the last breaks one rule: a stage other than the open one, an empty log,
    // more food than the stage's 35, a log that ends in death, and a time a whole second off the
    // log's. The last is 5 ms off and passes.
    const std::pair<std::string, int> cases[] = {{Clear(2), 409},
                                                 {"clear=1&stage=1&score=20000&food=10&logd=", 400},
                                                 {"clear=1&stage=1&score=20000&food=36&logd=" + Log(10, 20'000), 400},
                                                 {"clear=1&stage=1&score=20000&food=10&logd=" + Log(10), 400},
                                                 {"clear=1&stage=1&score=19000&food=10&logd=" + Log(10, 20'000), 400},
                                                 {"clear=1&stage=1&score=19995&food=10&logd=" + Log(10, 20'000), 0}};
    for (const auto& [play, code] : cases) {
        Ask("game/retry", "stage=1");
        EXPECT_EQ(CodeOf("game/finish", play), code) << play.substr(0, 40);
    }
    // The run was closed by the accepted finish. Claiming 12 foods makes this request differ from
    // that one, so it is not answered as a repeat.
    EXPECT_EQ(CodeOf("game/finish", Clear(1, 12)), 409);

    // A slower clear reports the older, better time.
    Ask("game/retry", "stage=1");
    EXPECT_EQ(Ask("game/finish", "clear=1&stage=1&score=19995&food=10&logd=" + Log(10, 30'000))["record"]["1"], 19'995);
    // It cannot lower that time by the margin that a clear's own time is allowed.
    Ask("game/retry", "stage=1");
    EXPECT_EQ(Ask("game/finish", "clear=1&stage=1&score=19985&food=10&logd=" + Log(10, 30'000))["record"]["1"], 19'995);

    Ask("game/retry", "stage=1");
    Ask("game/exit");
    EXPECT_EQ(CodeOf("game/finish", Clear(1)), 409);

    Arrange({{"cleared", 3}});
    Ask("endless/start", "stage=0");
    // Ten foods bear out 100 points at most, so 101 is refused and 100 is taken.
    EXPECT_EQ(CodeOf("endless/finish", Death(0, 10, 101)), 400);
    Ask("endless/start", "stage=0");
    EXPECT_EQ(CodeOf("endless/finish", Death(0, 10, 100)), 0);
}

TEST_F(Runs, ARunHasTwoContinuesForCoinsOrAVideo) {
    EXPECT_EQ(CodeOf("game/continue", "pid=30210"), 409);
    Ask("game/start", "stage=1");
    EXPECT_EQ(Ask("shop/continue/list")["list"]["limit"], 2);
    // The first product is paid with 50 of the 200 coins. The second gives 402 until its video has
    // been verified, and both draw on the same limit of two.
    EXPECT_EQ(Ask("game/continue", "pid=30210")["money"]["coin"], 150);
    EXPECT_EQ(CodeOf("game/continue", "pid=30220"), 402);
    WatchVideo(30220);
    EXPECT_EQ(Ask("game/continue", "pid=30220")["list"]["limit"], 0);
    EXPECT_EQ(CodeOf("game/continue", "pid=30210"), 409);

    Ask("game/finish", Death(1, 3));
    Ask("game/retry", "stage=1");
    EXPECT_EQ(Ask("shop/continue/list")["list"]["limit"], 2);
}

TEST_F(Runs, EndlessScoresWinEachPrizeOnce) {
    // One point short of the first prize, at 100. The run of 200 then passes two prizes at once,
    // and the third run only equals the best score, so it wins nothing and the rubies stay at 5.
    Json extra = PlayEndless(99)["extra"];
    EXPECT_EQ(extra["snakes"].size(), 0u);
    EXPECT_EQ(extra["scoreRemain"], 1);

    Json reply = PlayEndless(200);
    EXPECT_EQ(reply["snakes"], (Json{1, 2}));
    EXPECT_EQ(reply["extra"]["isBestScore"], 1);
    EXPECT_EQ(reply["extra"]["snakes"][1]["rs"][0]["ri"], 2);
    EXPECT_EQ(reply["extra"]["snakeRewards"].size(), 2u);

    extra = PlayEndless(200)["extra"];
    EXPECT_EQ(extra["isBestScore"], 0);
    EXPECT_EQ(extra["snakes"].size(), 0u);
    EXPECT_EQ(rubies(), 2 + 3);
}

TEST_F(Runs, TheirSeedsRepeatOnlyWhenTheServerIsGivenOne) {
    auto settings = Settings();
    // Each call builds a new server on an empty in-memory database, so the seed returned is that
    // of the server's first run.
    const auto firstSeed = [&](std::optional<uint64_t> seed) {
        settings.seed = seed;
        Restart(settings);
        return Ask("game/start", "stage=1")["game"]["seed"].get<std::string>();
    };
    EXPECT_EQ(firstSeed(1), firstSeed(1));
    EXPECT_NE(firstSeed(1), firstSeed(2));
    // Two servers started alike share no state that one seed could betray.
    EXPECT_NE(firstSeed(std::nullopt), firstSeed(std::nullopt));
}

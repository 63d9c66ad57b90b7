#include <functional>

#include "platform/base/WallClock.h"
#include "platform/base/text/Format.h"
#include "tests/backend/ServerTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayLogWriter.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;
using Engine::FormatInvariant;

namespace {

/// On a server that holds each finish to the time that it saw pass, with its own margin.
class Forgeries : public ServerTest {
protected:
    Forgeries() {
        Restart(Settings({{"finishLatitude", 2}}));
        Arrange({{"cleared", 3}, {"lives", 10}, {"tickets", 3}});
    }

    /// Whatever a finish could credit.
    Json Holdings() {
        Json ping = Ask("ping");
        return {ping["money"], ping["snakes"], ping["decos"], Ask("game/rank")["me"], Ask("status")["record"]};
    }
};

struct Forgery {
    const char* what;
    /// What the server says of it.
    const char* reason;
    /// 0 for endless.
    int stage;
    std::chrono::seconds played;
    int score, food;
    std::function<void(PlayLogWriter&)> write;
};

} // namespace

TEST_F(Forgeries, AreRefusedEndTheirRunAndCreditNothing) {
    const Forgery forgeries[] = {
        {"10,000 foods within 10 s", "places food faster than the game", 0, 10s, 20'000, 10'000,
         [](PlayLogWriter& log) {
             for (int i = 0; i < 10'000; ++i) log.Add(21, i / 1000.0).Add(11, i / 1000.0);
         }},
        {"20,000 entries that are one table", "tells of one event many times", 0, 10s, 20'000, 20'000,
         [](PlayLogWriter& log) { log.Repeat(11, 1, 20'000); }},
        {"four minutes sent the moment the run began", "is longer than the run", 0, 0s, 1'200, 120,
         [](PlayLogWriter& log) {
             for (int i = 1; i <= 120; ++i) log.Food(2.0 * i);
         }},
        {"times that run backwards", "times run backwards", 0, 60s, 200, 20,
         [](PlayLogWriter& log) {
             for (int i = 20; i > 0; --i) log.Food(2.0 * i);
         }},
        {"food that was never placed", "eats food that was never placed", 0, 60s, 100, 10,
         [](PlayLogWriter& log) {
             for (int i = 1; i <= 10; ++i) log.Add(11, i);
         }},
        {"food outside the arena", "leaves the arena", 0, 60s, 100, 10,
         [](PlayLogWriter& log) {
             for (int i = 1; i <= 10; ++i) log.Food(i, 5'000);
         }},
        {"a crowd of food just out of reach of every meal", "too crowded", 0, 2h, 0, 0,
         [](PlayLogWriter& log) {
             for (int i = 0; i < 3'200; ++i) log.Add(21, 0.5 * i);
             for (int i = 0; i < 3'200; ++i) log.Food(1'601 + i, 30);
         }},
        {"a stage cleared at 0 ms", "clears the stage sooner than the snake can", 1, 60s, 1, 35,
         [](PlayLogWriter& log) {
             for (int i = 0; i < 35; ++i) log.Add(11, 0);
             log.Add(32, 0);
         }},
        {"a head that outruns the snake", "moves faster than the snake", 2, 60s, 20'000, 10,
         [](PlayLogWriter& log) {
             for (int i = 0; i < 10; ++i) log.Add(11, 10 + i * 0.1, i % 2 ? 4'000 : -4'000);
             log.Add(32, 20);
         }},
        {"more food than the stage holds", "eats more food than the stage holds", 3, 60s, 20'000, 36,
         [](PlayLogWriter& log) {
             for (int i = 0; i < 36; ++i) log.Add(11, 10);
             log.Add(32, 20);
         }},
    };
    for (const Forgery& forgery : forgeries) {
        const bool endless = forgery.stage == 0;
        Ask(endless ? "endless/start" : "game/start", "stage=" + std::to_string(forgery.stage));
        Skip(forgery.played);
        const Json before = Holdings();
        PlayLogWriter log;
        forgery.write(log);
        const std::string finish = FormatInvariant("clear={0}&stage={1}&score={2}&food={3}&logd={4}", int(!endless),
                                                   forgery.stage, forgery.score, forgery.food, log.Text());
        const LogCapture warnings(Engine::LogLevel::Warning);
        const std::string path = endless ? "endless/finish" : "game/finish";
        EXPECT_EQ(CodeOf(path, finish), 400) << forgery.what;
        EXPECT_TRUE(warnings.Contains("account 1 was refused") && warnings.Contains(forgery.reason)) << forgery.what;
        // Told alike when it is sent again, and the run is over.
        EXPECT_EQ(CodeOf(path, finish), 400) << forgery.what;
        EXPECT_EQ(CodeOf("shop/continue/list"), 0);
        EXPECT_EQ(Ask("shop/continue/list")["list"]["limit"], 0) << forgery.what;
        EXPECT_EQ(CodeOf("game/claim", endless ? "pid=30502" : "pid=30501"), 403) << forgery.what;
        EXPECT_EQ(Holdings(), before) << forgery.what;
        Arrange({{"lives", 10}, {"tickets", 3}});
    }
    server->WithStore([&](Backend::Store& store) {
        EXPECT_EQ(store.db.Value<int>("SELECT count(*) FROM play_log WHERE summary ->> 'refused' IS NOT NULL"),
                  int(std::size(forgeries)));
    });
}

TEST_F(Forgeries, AForgedClearAndItsVideoPayNothingHoweverOftenTheyAreTried) {
    const int coins = this->coins();
    for (int round = 0; round < 3; ++round) {
        Ask("game/start", "stage=2");
        PlayLogWriter log;
        for (int i = 0; i < 10; ++i) log.Add(11, 0);
        EXPECT_EQ(CodeOf("game/finish", "clear=1&stage=2&score=1&food=10&logd=" + log.Add(32, 0).Text()), 400);
        EXPECT_NE(CodeOf("ads/prepare", "pid=30501"), 0);
        EXPECT_EQ(CodeOf("game/claim", "pid=30501"), 403);
    }
    EXPECT_EQ(this->coins(), coins);
    EXPECT_EQ(lives(), 7);
}

TEST_F(Forgeries, AnHonestRunIsPaidWithinTheClocksMargins) {
    // The server's clock counts whole seconds: a log a little longer than the seconds seen is still a run's.
    Ask("endless/start", "stage=0");
    Skip(20s);
    PlayLogWriter log;
    for (int i = 1; i <= 21; ++i) log.Food(i);
    EXPECT_EQ(
        Ask("endless/finish", "clear=0&stage=0&score=210&food=21&logd=" + log.Add(31, 22.9).Text())["reward"]["ra"],
        42);

    Ask("game/start", "stage=4");
    Skip(30s);
    PlayLogWriter clear;
    for (int i = 1; i <= 30; ++i) clear.Add(1, i - 0.5, 0, 133).Add(11, i);
    EXPECT_EQ(
        Ask("game/finish", "clear=1&stage=4&score=30500&food=30&logd=" + clear.Add(32, 30.5).Text())["reward"]["ra"],
        30 + 40);
}

TEST_F(Forgeries, ARunIsTimedOnAClockThatSettingTheCalendarBackDoesNotStop) {
    const TempFolder folder;
    const auto settings = Settings({{"finishLatitude", 2}}, folder.path() / "server.db");
    Restart(settings);
    Arrange({{"cleared", 3}});
    const auto finish = [&] {
        PlayLogWriter clear;
        for (int i = 1; i <= 30; ++i) clear.Add(1, i - 0.5, 0, 133).Add(11, i);
        return CodeOf("game/finish", "clear=1&stage=4&score=30500&food=30&logd=" + clear.Add(32, 30.5).Text());
    };
    Ask("game/start", "stage=4");
    Skip(30s);
    Engine::WallClock::Step(-1h);
    EXPECT_EQ(finish(), 0);

    // Across a restart, the wall clock is all there is.
    Engine::WallClock::Step(1h);
    Ask("game/retry", "stage=4");
    Skip(10s);
    Restart(settings);
    Skip(20s);
    EXPECT_EQ(finish(), 0);
}

TEST_F(Forgeries, TheLogsOfRefusedRunsAndOfEachSeasonsBestOutlastTheRest) {
    Restart(Settings(
        {{"finishLatitude", 2}, {"keep", {{"playLogs", 1}, {"refusedPlayLogs", 2}, {"topPlayLogsPerSeason", 1}}}}));
    Arrange({{"cleared", 3}, {"tickets", 20}});
    const auto play = [&](int food, bool honest) {
        Ask("endless/start", "stage=0");
        Skip(std::chrono::seconds(food + 2));
        PlayLogWriter log;
        for (int i = 1; i <= food; ++i) log.Food(honest ? i : 0.01 * i);
        CodeOf("endless/finish", FormatInvariant("clear=0&stage=0&score={0}&food={1}&logd={2}", food * 10, food,
                                                 log.Add(31, food + 1).Text()));
    };
    play(30, true);
    play(10, false);
    play(20, true);
    play(11, false);
    play(12, false);
    play(5, true);
    server->WithStore([&](Backend::Store& store) {
        std::vector<int> kept;
        for (auto rows = store.db.Query("SELECT summary ->> 'score' FROM play_log ORDER BY id"); rows.Next();)
            kept.push_back(int(rows.Int64(0)));
        EXPECT_EQ(kept, (std::vector{300, 110, 120, 50}));
    });
}

/*
 * Sends finished runs to a test server, and logs straight to Backend::CheckPlay, to pin down which
 * are refused and which are believed and paid. The server tests keep one order: start a run, buy
 * its continues, skip the clock by the time played, then send a finish whose log PlayLogWriter or
 * EndlessLogWriter has built. The clock must be skipped between start and finish, since the server
 * compares the log's length with the time it saw pass. The stage data in `limits` feeds both the
 * logs and the check, so a log can sit just inside or just outside a bound. Two further tests work
 * on the rule for touching a checkpoint, one of them on its geometry alone.
 */
#include <fstream>
#include <functional>
#include <numbers>
#include <random>

#include "backend/operations/PlayCheck.h"
#include "backend/wire/PlayEvidence.h"
#include "backend/wire/Refusal.h"

#include "platform/base/WallClock.h"
#include "platform/base/text/Format.h"
#include "tests/backend/EndlessLogWriter.h"
#include "tests/backend/ServerTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayLogWriter.h"
#include "tests/support/TempFolder.h"
#include "tools/stages/Forger.h"

using namespace std::chrono_literals;
using Engine::FormatInvariant;

namespace {

const Backend::PlayLimits limits = Backend::PlayLimits::Load();
// Read from `limits`, so it must stay below it: objects at namespace scope in one file are
// initialised in the order they are declared.
const float topSpeed = limits.stageSnake.topSpeed;

/// On a server that holds each finish to the time that it saw pass, with its own margin, and to the stages as the
/// game has them.
class Forgeries : public ServerTest {
protected:
    // The limits have to be in the settings before Restart, and Arrange has to follow it, since it
    // sets up the player on the server that then runs. The lives and tickets are what the runs are
    // started with.
    Forgeries() {
        Backend::ServerSettings settings = Settings({{"finishLatitude", 2}});
        settings.rules.play = limits;
        Restart(settings);
        Arrange({{"cleared", 80}, {"lives", 10}, {"tickets", 3}});
    }

    /// Whatever a finish could credit.
    Json Holdings() {
        // Three of the values come from one reply. Lives and tickets are left out, so the result
        // compares only what a finish might add.
        Json ping = Ask("ping");
        return {ping["money"], ping["snakes"], ping["decos"], Ask("game/rank")["me"], Ask("status")["record"]};
    }
};

// A row of the table below. Exactly one of `write` and `forge` has to be set: the loop calls
// `forge` when there is one and otherwise `write`, and calling an empty std::function throws.
struct Forgery {
    const char* what;
    /// What the server says of it.
    const char* reason;
    /// 0 for endless.
    int stage;
    // How far the server's clock is moved between the start and the finish, whatever times the log
    // itself tells.
    std::chrono::seconds played;
    // What the finish claims beside its log. On a stage the score is the time of the clear in
    // milliseconds, so a clear at 12.46 s claims 12,460.
    int score, food;
    std::function<void(PlayLogWriter&)> write;
    /// Instead, for a log that keeps to the game's rules but where it is said not to.
    std::function<void(EndlessLogWriter&)> forge = nullptr;
    /// Bought before the finish.
    int continues = 0;
};

/// Its foods but the last.
Backend::PlayLimits::Stage AllButOneFood(int stage) {
    // A copy, so that the shared limits keep all their foods. The stage must exist and have at
    // least one food, since pop_back on an empty vector is undefined.
    Backend::PlayLimits::Stage shorter = *limits.StageOf(stage);
    shorter.foods.pop_back();
    return shorter;
}

} // namespace

TEST_F(Forgeries, AreRefusedEndTheirRunAndCreditNothing) {
    // As the rows use them, event 1 or 2 is a turn, 11 a meal, 12 a shield, 15 a magnet, 21 a food
    // placed, 31 a death and 32 a clear. Each row should break one rule and keep clear of the
    // others, because the loop also looks for its reason in the warning.
    const Forgery forgeries[] = {
        {"10,000 foods within 10 s", "places food faster than the game", 0, 10s, 20'000, 10'000, nullptr,
         [](EndlessLogWriter& log) {
             // 10,000 steps of 0.001 s make 10 s, as long as the run was played, so only the
             // spacing of the foods is left to refuse.
             for (int i = 0; i < 10'000; ++i) log.At(21, {1, 1}).Stand(0.001);
         }},
        {"20,000 entries that are one table", "tells of one event many times", 0, 10s, 20'000, 20'000,
         [](PlayLogWriter& log) { log.Repeat(11, 1, 20'000); }},
        {"four minutes sent the moment the run began", "is longer than the run", 0, 0s, 1'200, 120,
         [](PlayLogWriter& log) {
             // The last meal comes at 240 s, while no time at all has been skipped; the latitude
             // of 2 s is far from covering that.
             for (int i = 1; i <= 120; ++i) log.Food(2.0 * i);
         }},
        {"times that run backwards", "times run backwards", 0, 60s, 200, 20,
         [](PlayLogWriter& log) {
             // The times fall from 40 s to 2 s. All lie within the 60 s played, so the log is not
             // refused for its length.
             for (int i = 20; i > 0; --i) log.Food(2.0 * i);
         }},
        {"food that was never placed", "eats food that was never placed", 0, 60s, 100, 10, nullptr,
         [](EndlessLogWriter& log) {
             // No event 21 comes before these meals, though the head is where it should be and a
             // second passes between them.
             for (int i = 1; i <= 10; ++i) log.Run(i).AtHead(11);
         }},
        {"food placed on the head and eaten at once", "places food where the head is", 0, 60s, 10, 1, nullptr,
         [](EndlessLogWriter& log) { log.Meal(1).Run(2).At(21, log.RunToACell()).AtHead(11); }},
        {"food placed beside the head and eaten a moment later", "places food where the head is", 0, 60s, 10, 1,
         nullptr, [](EndlessLogWriter& log) { log.Run(2).At(21, log.RunToACell()).Run(log.now() + 0.05).AtHead(11); }},
        {"a head that stands still", "holds the head still", 0, 60s, 0, 0, nullptr,
         [](EndlessLogWriter& log) { log.Run(1).AtHead(18).Stand(2).AtHead(18); }},
        {"a head that outruns its steps", "moves the head too fast", 0, 60s, 0, 0, nullptr,
         [](EndlessLogWriter& log) { log.Run(1).AtHead(18).Run(2.5).Stand(-1.4).AtHead(18); }},
        {"a head off its circle", "takes the head off its circle", 0, 60s, 0, 0, nullptr,
         [](EndlessLogWriter& log) {
             log.Run(1).At(18, {log.head().x + 5, log.head().y});
         }},
        {"a turn onto a circle that does not touch the last", "turns the head off its circle", 0, 60s, 0, 0, nullptr,
         [](EndlessLogWriter& log) {
             log.Run(1).At(2, {log.head().x + 10, log.head().y});
         }},
        {"a turn onto the circle that runs the same way", "turns the head the way it was going", 0, 60s, 0, 0, nullptr,
         [](EndlessLogWriter& log) { log.Run(1).At(1, log.NextCentre()); }},
        {"food placed off the cells of the grid", "places food off the grid", 0, 60s, 0, 0, nullptr,
         [](EndlessLogWriter& log) {
             log.At(21, {12, 1});
         }},
        {"food placed outside the arena as wide as it is yet", "leaves the arena", 0, 60s, 0, 0, nullptr,
         [](EndlessLogWriter& log) {
             log.At(21, {111, 1});
         }},
        {"food outside the arena", "leaves the arena", 0, 60s, 100, 10,
         [](PlayLogWriter& log) {
             for (int i = 1; i <= 10; ++i) log.Food(i, 5'000);
         }},
        {"a crowd of food in the middle, just out of reach of every meal", "too crowded", 0, 2h, 0, 0, nullptr,
         [](EndlessLogWriter& log) {
             // 3,200 foods at 0.5 s apart take 1,600 s and the 10,000 meals after them 5,000 s:
             // 6,600 s in all, which fits in the two hours played. What is refused is the crowd
             // and not the length.
             for (int i = 0; i < 3'200; ++i) log.Stand(0.5).At(21, {1, 1});
             for (int i = 0; i < 10'000; ++i) log.Meal(log.now() + 0.5);
         }},
        {"a stage cleared at 0 ms", "clears the stage sooner than the snake can", 1, 60s, 1, 8,
         [](PlayLogWriter& log) {
             // The eight meals are all that stage 1 holds, so the clear is complete and only its
             // time is wrong.
             for (int i = 0; i < 8; ++i) log.Add(11, 0);
             log.Add(32, 0);
         }},
        {"a head that outruns the snake", "moves faster than the snake", 2, 60s, 20'000, 10,
         [](PlayLogWriter& log) {
             // Even and odd meals lie 2,000 px apart and 0.1 s after one another, which would take
             // 20,000 px a second.
             for (int i = 0; i < 10; ++i) log.Add(11, 10 + i * 0.1, i % 2 ? 1'500 : -500);
             log.Add(32, 20);
         }},
        {"a head that circles the start for 10 s, then jumps 337 px in 0.01 s", "moves faster than the snake", 4, 60s,
         0, 0, [](PlayLogWriter& log) { log.Add(2, 10, 0, -266.4f).Add(31, 10.01, 337, -133.2f); }},
        {"turns two circles apart, all at once, that carry the head to the farthest food",
         "moves faster than the snake", 4, 60s, 0, 1,
         [](PlayLogWriter& log) {
             // Centres 266.4 px apart are two turning radii of 133.2 px, so each circle touches
             // the last, and the turns alternate between 1 and 2 as touching circles require. The
             // shape of the way is right; it is refused because all eleven turns happen at 1 s.
             for (int k = 1; k <= 11; ++k) log.Add(k % 2 ? 1 : 2, 1, 0, 266.4f * k);
             // The last centre is at 11 * 266.4 = 2,930.4 px, which leaves the food at 3,100 px
             // another 169.6 px on, eaten in the same instant.
             log.Add(11, 1, 0, 3'100).Add(31, 2, 0, 3'100);
         }},
        {"turns whose circles overlap, that carry the head through all of stage 1's food at once, and its clear at "
         "the bound",
         "turns off the snake's circle", 1, 60s, 12'460, 8,
         [](PlayLogWriter& log) { log.TurnThroughAll(*limits.StageOf(1), 170, 0.01).End(32, 12.46); }},
        {"after a continue, a turn onto a circle that touches neither the start's nor a checkpoint's",
         "turns off the snake's circle", 4, 60s, 0, 0,
         [](PlayLogWriter& log) { log.Add(31, 1, 0, -133.2f).Add(2, 2, 500, 0).Add(31, 3, 500, -133.2f); }, nullptr, 1},
        {"a death outside stage 4's floors by more than a frame carries the head past the wall", "leaves the stage", 4,
         60s, 0, 0, [](PlayLogWriter& log) { log.Add(31, 10, 700 + 93, 0); }},
        {"a turn whose centre lies outside them by more than that and a turn's radius", "leaves the stage", 4, 60s, 0,
         0, [](PlayLogWriter& log) { log.Add(1, 10, 700 + 93 + 133.2f, 0).Add(31, 10, 700 + 60, 0); }},
        {"a hundred shields taken at once, each a step from the one before", "moves faster than the snake", 4, 60s, 0,
         0,
         [](PlayLogWriter& log) {
             // Each shield is only 18 px from the one before, from y = -115 to y = 1,667, but all
             // are taken at 1 s. A check of single steps would let them pass; their sum is what
             // gives them away.
             for (int i = 1; i <= 100; ++i) log.Add(12, 1, 0, 18.f * i - 133);
             log.Add(31, 1, 0, 1'800 - 133);
         }},
        {"the same in endless", "takes the head off its circle", 0, 60s, 0, 0, nullptr,
         [](EndlessLogWriter& log) {
             // Ten seconds have gone by, time enough to get there, but with no turn told the head
             // must still be on its circle, and this point is not.
             log.Run(1).Stand(9).At(31, {100, 0});
         }},
        {"a death that takes the head to the farthest food, for a continue", "moves faster than the snake", 4, 60s, 0,
         1, [](PlayLogWriter& log) { log.Add(31, 1, 0, -133).Add(11, 1.01, 0, 3'100).Add(31, 2, 0, 3'100); }, nullptr,
         1},
        {"a death continued at a checkpoint that the head never came near", "moves faster than the snake", 15, 60s, 0,
         0, [](PlayLogWriter& log) { log.Add(31, 0.5, 0, -133).Add(31, 1, 0, 2'200 - 133); }, nullptr, 1},
        {"three deaths in a run without a continue", "goes on after a death", 4, 60s, 0, 0,
         [](PlayLogWriter& log) { log.Add(31, 1, 0, -133).Add(31, 2, 0, -133).Add(31, 3, 0, -133); }},
        {"three deaths in a run with two continues, which clears", "goes on after a death", 4, 60s, 20'000, 10,
         [](PlayLogWriter& log) {
             // A run can outlive as many deaths as it has continues. Two continues allow for the
             // deaths at 1 s and 2 s; the one at 3 s would have to be the end, yet the meals and
             // the clear follow.
             log.Add(31, 1, 0, -133).Add(31, 2, 0, -133).Add(31, 3, 0, -133);
             // EatAll is an argument of End, so the meals are written before the clear, and the
             // time it returns becomes the clear's. It starts at 3 s, after the last death, and at
             // half speed, so that neither order nor speed is at fault.
             log.End(32, log.EatAll(*limits.StageOf(4), topSpeed / 2, 3));
         },
         nullptr, 2},
        {"two deaths in endless", "goes on after a death", 0, 60s, 0, 0, nullptr,
         [](EndlessLogWriter& log) { log.Run(1).AtHead(31).Run(2).AtHead(31); }},
        {"all of stage 80's meals at one point, and its clear at the bound", "eats food where the stage has none", 80,
         60s, 20'000, 24,
         [](PlayLogWriter& log) {
             const Backend::PlayLimits::Stage& stage = *limits.StageOf(80);
             // As many meals as the stage has foods, all at the first food's place and at the
             // earliest time a clear is allowed. Count and time are right, so only the places can
             // be refused.
             for (int i = 0; i < stage.food; ++i)
                 log.Add(11, stage.shortestClear, stage.foods[0].at[0], stage.foods[0].at[1]);
             log.Add(32, stage.shortestClear, stage.foods[0].at[0], stage.foods[0].at[1]);
         }},
        {"a meal from the magnet's reach, with no magnet taken", "eats food where the stage has none", 43, 60s, 0, 1,
         [](PlayLogWriter& log) { log.Add(11, 5, -434 + 400, 108).Add(31, 6, -434 + 400, 108); }},
        {"a magnet taken where the stage has none", "takes an item where the stage has none", 43, 60s, 0, 0,
         [](PlayLogWriter& log) { log.Add(15, 1, 0, -133).Add(31, 2, 0, -133); }},
        {"stage 80 cleared with a food left", "clears the stage before all of its food is eaten", 80, 2min, 40'000, 23,
         [](PlayLogWriter& log) { log.End(32, log.EatAll(AllButOneFood(80), topSpeed * 0.9f)); }},
        {"more food than the stage holds", "eats more food than the stage holds", 3, 60s, 20'000, 36,
         [](PlayLogWriter& log) {
             for (int i = 0; i < 36; ++i) log.Add(11, 10);
             log.Add(32, 20);
         }},
    };
    for (const Forgery& forgery : forgeries) {
        // Decides the address of the start and of the finish, the `clear` flag and which video
        // bonus is claimed afterwards.
        const bool endless = forgery.stage == 0;
        Ask(endless ? "endless/start" : "game/start", "stage=" + std::to_string(forgery.stage));
        // Continues are bought after the start and before the clock is skipped. The coins are set
        // anew for each, so that a row with two can pay for both.
        for (int i = 0; i < forgery.continues; ++i) {
            Arrange({{"coins", 50}});
            Ask("game/continue", "pid=30210");
        }
        Skip(forgery.played);
        // Taken after the start and the continues, so that what those cost does not show up as a
        // change made by the finish.
        const Json before = Holdings();
        PlayLogWriter log;
        EndlessLogWriter forged;
        // Only one of the two writers is filled; the finish below must take its text from the same
        // one, by the same test.
        forgery.forge ? forgery.forge(forged) : forgery.write(log);
        const std::string finish =
            FormatInvariant("clear={0}&stage={1}&score={2}&food={3}&logd={4}", int(!endless), forgery.stage,
                            forgery.score, forgery.food, forgery.forge ? forged.Text() : log.Text());
        // Made anew for each row and before the finish is sent, so that a reason logged for an
        // earlier row cannot satisfy this one.
        const LogCapture warnings(Engine::LogLevel::Warning);
        const std::string path = endless ? "endless/finish" : "game/finish";
        EXPECT_EQ(CodeOf(path, finish), 400) << forgery.what;
        // The code alone would not do: a forgery refused for some other reason would leave the
        // rule it was written for untested.
        EXPECT_TRUE(warnings.Contains("account 1 was refused") && warnings.Contains(forgery.reason)) << forgery.what;
        // Told alike when it is sent again, and the run is over.
        EXPECT_EQ(CodeOf(path, finish), 400) << forgery.what;
        EXPECT_EQ(CodeOf("shop/continue/list"), 0);
        EXPECT_EQ(Ask("shop/continue/list")["list"]["limit"], 0) << forgery.what;
        EXPECT_EQ(CodeOf("game/claim", endless ? "pid=30502" : "pid=30501"), 403) << forgery.what;
        EXPECT_EQ(Holdings(), before) << forgery.what;
        // Starting uses these up. Eighteen rows play a stage and eighteen play endless, more than
        // ten lives and three tickets would last for.
        Arrange({{"lives", 10}, {"tickets", 3}});
    }
    server->WithStore([&](Backend::Store& store) {
        // Each finish was sent twice, yet one refused log is expected for each row, so the repeat
        // must not store a second. `->>` gives NULL where the summary has no such key.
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
        // No particular code is asked for, only that the video cannot be prepared; the claim after
        // it must then fail too.
        EXPECT_NE(CodeOf("ads/prepare", "pid=30501"), 0);
        EXPECT_EQ(CodeOf("game/claim", "pid=30501"), 403);
    }
    EXPECT_EQ(this->coins(), coins);
    // Each of the three starts costs a life and no refusal gives one back: 10 - 3 = 7.
    EXPECT_EQ(lives(), 7);
}

TEST_F(Forgeries, AnHonestRunIsPaidWithinTheClocksMargins) {
    // The server's clock counts whole seconds: a log a little longer than the seconds seen is still a run's.
    Ask("endless/start", "stage=0");
    Skip(20s);
    // The head turns whenever that keeps it near the middle.
    EndlessLogWriter log;
    for (int i = 1; i <= 21; ++i)
        if (EndlessLogWriter::Distance(log.Meal(i).NextCentre(), {}) < 80) log.Turn();
    // The log is 22.9 s long and the clock has moved 20 s. The latitude adds 2 s and the
    // whole-second count up to one more, so the limit lies just under 23 s. Endless pays 2 for a
    // food, hence 42 for 21.
    EXPECT_EQ(Ask("endless/finish",
                  "clear=0&stage=0&score=210&food=21&logd=" + log.Run(22.9).AtHead(31).Text())["reward"]["ra"],
              42);

    // A continue takes the snake back to the start, from where it goes on.
    const Backend::PlayLimits::Stage& stage = *limits.StageOf(4);
    Backend::PlayLimits::Stage firstHalf = stage, secondHalf = stage;
    // The first half is cut to n / 2 foods and the same number is erased from the front of the
    // second, so that each food is eaten once. With five foods that makes two and three.
    firstHalf.foods.resize(stage.foods.size() / 2);
    secondHalf.foods.erase(secondHalf.foods.begin(), secondHalf.foods.begin() + long(firstHalf.foods.size()));
    Ask("game/start", "stage=4");
    Arrange({{"coins", 50}});
    Ask("game/continue", "pid=30210");
    Skip(30s);
    PlayLogWriter clear;
    // The death comes a second after the last meal of the first half, and the second half is then
    // timed from that death on.
    const double died = clear.EatAll(firstHalf, topSpeed / 2) + 1;
    clear.End(31, died);
    const double cleared = clear.EatAll(secondHalf, topSpeed, died);
    clear.End(32, cleared);
    // The log must fit in the 30 s skipped above. Otherwise the finish would fail for its length
    // and say nothing about the continue.
    ASSERT_LT(cleared, 30);
    EXPECT_EQ(
        Ask("game/finish", FormatInvariant("clear=1&stage=4&score={0}&food={1}&logd={2}", std::lround(cleared * 1000),
                                           stage.food, clear.Text()))["reward"]["ra"],
        stage.food);
}

// Each log was written by the game on a slow machine's frames, at the edge of one of the bounds, and is believed.
TEST(HonestLogs, AtTheEdgesOfTheChecksAreBelieved) {
    std::ifstream file(HONEST_LOGS);
    const Json cases = Json::parse(file);
    // An empty list would run no checks at all and pass.
    ASSERT_FALSE(cases.empty());
    for (const Json& run : cases) {
        const int stage = run["stage"];
        // Checked without a server, against the shortest time its clock could have shown: a
        // whole-second count can fall up to a second behind, and no latitude makes up for it. A
        // run of 30 s is checked against 29.
        EXPECT_NO_THROW(Backend::CheckPlay(Backend::PlayEvidence(run["log"]), limits,
                                           {.stage = stage,
                                            .serverSeconds = run["seconds"].get<double>() - 1,
                                            .latitude = 0,
                                            .continues = run["continues"]}))
            << run["what"];
        // The same log must be refused once its continue is taken away, which shows that the log
        // does go on after a death and that the continue is what allows it.
        if (run["continues"] > 0) {
            EXPECT_THROW(Backend::CheckPlay(Backend::PlayEvidence(run["log"]), limits,
                                            {.stage = stage, .serverSeconds = run["seconds"].get<double>() - 1}),
                         Backend::Refusal)
                << run["what"] << ", without its continue";
        }
    }
}

// Stage 15's checkpoint stands at (0, 2200) and is touched from 181 px. A head that dies there comes back on its
// circle only if it has touched it: its leg from (-500, y) to (500, y) must pass within that reach.
TEST(CheckpointTouches, CountOnlyWhereTheHeadCouldHavePassedWithinReach) {
    // The legs are 1,000 px long, and 4.09 s is about what that takes at top speed. From y = 1,740
    // the edge of the reach is 279 px up, so a way that touches it measures 2 * sqrt(500² + 279²),
    // about 1,145 px, and takes about 4.68 s. That is why the third leg is believed and the second
    // is not.
    const struct {
        const char* what;
        float y;
        double legSeconds;
        bool believed;
    } legs[] = {
        {"a straight leg at top speed 170 px off the checkpoint", 2'030, 4.09, true},
        {"a straight leg at top speed 460 px off it, the head 279 px beyond its reach", 1'740, 4.09, false},
        {"a leg 460 px off it, slow enough to reach into it on the way", 1'740, 4.68, true},
    };
    for (const auto& leg : legs) {
        PlayLogWriter log;
        // The head reaches the leg's start too soon to have touched the checkpoint on the way there.
        const double end = 8.5 + leg.legSeconds;
        log.Add(18, 8.5, -500, leg.y).Add(18, end, 500, leg.y).Add(31, end + 0.5, 500, leg.y);
        // A second death, one turning radius below the checkpoint, so on the circle of a head that
        // came back there. It needs the one continue given to the check.
        log.Add(31, end + 1, 0, 2'200 - 133.2f);
        const auto check = [&] {
            // 60 s is far more than the 14 s or so that the log lasts, so the verdict rests on the
            // way alone.
            Backend::CheckPlay(Backend::PlayEvidence(log.Text()), limits,
                               {.stage = 15, .serverSeconds = 60, .continues = 1});
        };
        if (leg.believed)
            EXPECT_NO_THROW(check()) << leg.what;
        else
            EXPECT_THROW(check(), Backend::Refusal) << leg.what;
    }
}

// Never longer than a way that passes within reach, here the shortest of a dense sampling of the reach's edge, made
// finer round the best sample; and short of it by no more than asked.
TEST(CheckpointTouches, TheWayThroughAReachIsNeverReckonedLong) {
    // A fixed seed, so that a failure can be run again and the case number printed with it means
    // the same case.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-1'500, 1'500), reach(1, 400);
    for (int i = 0; i < 300; ++i) {
        const std::array<double, 2> from{place(random), place(random)}, to{place(random), place(random)},
            through{place(random), place(random)};
        const double within = 0.25, r = reach(random);
        // The length of the way from `from` to `to` by way of the point at this angle on the
        // reach's edge.
        const auto sumAt = [&](double angle) {
            const double x = through[0] + r * std::cos(angle), y = through[1] + r * std::sin(angle);
            return std::hypot(x - from[0], y - from[1]) + std::hypot(x - to[0], y - to[1]);
        };
        constexpr int SAMPLES = 20'000;
        const double spacing = 2 * std::numbers::pi / SAMPLES;
        double best = 0, shortest = std::numeric_limits<double>::infinity();
        for (int k = 0; k < SAMPLES; ++k)
            if (const double sum = sumAt(spacing * k); sum < shortest) shortest = sum, best = spacing * k;
        // A ternary search between the neighbours of the best sample. Each step drops a third of
        // the interval, so about fifty steps bring it under 1e-12.
        for (double low = best - spacing, high = best + spacing; high - low > 1e-12;) {
            const double a = low + (high - low) / 3, b = high - (high - low) / 3, atA = sumAt(a), atB = sumAt(b);
            if (atA < atB)
                high = b;
            else
                low = a;
            // Whatever is kept here is the length of a real way, so `shortest` can be a little too
            // long but, rounding aside, never too short.
            shortest = std::min({shortest, atA, atB});
        }
        const double dx = to[0] - from[0], dy = to[1] - from[1];
        const double share =
            std::clamp(((through[0] - from[0]) * dx + (through[1] - from[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        // Where the straight line already comes within the reach no detour is needed, and its own
        // length is the least. The samples lie only on the edge and could miss this, above all
        // when an end lies inside the reach.
        if (std::hypot(from[0] + share * dx - through[0], from[1] + share * dy - through[1]) <= r)
            shortest = std::hypot(dx, dy);
        const double reckoned = Backend::LeastWayThrough(from, to, through, r, within);
        // The two bounds are not alike in purpose. A way reckoned too long would refuse a head
        // that could have made it; one reckoned up to 0.25 px short merely lets a little more
        // pass.
        EXPECT_LE(reckoned, shortest) << i;
        EXPECT_GE(reckoned, shortest - within) << i;
    }
}

TEST_F(Forgeries, ARunIsTimedOnAClockThatSettingTheCalendarBackDoesNotStop) {
    const TempFolder folder;
    // The database is a file in the folder, so that the run begun before the second Restart is
    // still known after it. These settings are built afresh, which is why the limits are set in
    // them again.
    auto settings = Settings({{"finishLatitude", 2}}, folder.path() / "server.db");
    settings.rules.play = limits;
    Restart(settings);
    Arrange({{"cleared", 3}});
    const auto finish = [&] {
        PlayLogWriter clear;
        const Backend::PlayLimits::Stage& stage = *limits.StageOf(4);
        const double cleared = clear.EatAll(stage, topSpeed * 0.9f) + 0.5;
        clear.End(32, cleared);
        return CodeOf("game/finish", FormatInvariant("clear=1&stage=4&score={0}&food={1}&logd={2}",
                                                     std::lround(cleared * 1000), stage.food, clear.Text()));
    };
    Ask("game/start", "stage=4");
    Skip(30s);
    // By the wall clock the run would now have lasted 30 - 3,600 = -3,570 s. That the finish is
    // accepted shows that the run is timed on another clock.
    Engine::WallClock::Step(-1h);
    EXPECT_EQ(finish(), 0);

    // Across a restart, the wall clock is all there is.
    Engine::WallClock::Step(1h);
    Ask("game/retry", "stage=4");
    // 10 s before the restart and 20 s after it add up to the same 30 s, so the time before the
    // restart has to be counted as well.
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
        // A second more than the log, which ends at food + 1, so that the honest runs are not
        // refused for their length.
        Skip(std::chrono::seconds(food + 2));
        EndlessLogWriter log;
        // A dishonest run eats every 0.01 s, which is what gets it refused; its score still
        // follows from its food, so the logs can be told apart below.
        for (int i = 1; i <= food; ++i) log.Meal(honest ? i : 0.01 * i);
        CodeOf("endless/finish", FormatInvariant("clear=0&stage=0&score={0}&food={1}&logd={2}", food * 10, food,
                                                 log.Run(food + 1).AtHead(31).Text()));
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
        // The scores come in as 300, 100, 200, 110, 120 and 50, of which 100, 110 and 120 are
        // refused. 300 stays as the season's best, 110 and 120 as the last two refused, and 50 as
        // the latest of the rest; 100 and 200 give way.
        EXPECT_EQ(kept, (std::vector{300, 110, 120, 50}));
    });
}

// What the check cannot tell is where among the free cells the game drew each food. A log that places every food just
// ahead of the head, as soon as the game may place the next, and eats it fresh is paid in full: the notes on the
// server give what it earns a minute against the journeys' pilot.
TEST_F(Forgeries, TheBestThatIsStillBelievedEatsAFoodEachTimeTheGameMayPlaceOne) {
    Ask("endless/start", "stage=0");
    Skip(60s);
    EndlessLogWriter log;
    // The check leaves a hundredth or two for rounding.
    const double spacing = log.limits().spawnSpacing - 0.01;
    while (log.now() + spacing < 60) log.Meal(log.food() * spacing);
    const int food = log.food();
    // The first meal is at 0 s, hence the one added. At a spacing of 0.7 s, 60 / 0.7 gives 85, and
    // the 86 meals run from 0 s to 59.5 s.
    EXPECT_EQ(food, int(60 / spacing) + 1);
    const Json finish = Ask("endless/finish", FormatInvariant("clear=0&stage=0&score={0}&food={1}&logd={2}", 10 * food,
                                                              food, log.Run(60).AtHead(31).Text()));
    EXPECT_EQ(finish["reward"]["ra"], 2 * food);
    EXPECT_EQ(finish["result"]["resultScore"], 10 * food);
    // The video has to be watched before the claim, which then brings the pay from 2 to 4 for each
    // food.
    WatchVideo(30502);
    EXPECT_EQ(Ask("game/claim", "pid=30502")["reward"]["ra"], 4 * food);
}

// On a stage it cannot tell a log that goes straight from food to food at top speed, and dies on purpose to come back
// at the start or at a checkpoint it has touched, from a run. `slinkwell-stages forge` measures what that earns on
// every stage; its fastest clear of stage 80 is paid in full, continues and video bonus too, as soon as the server's
// clock has counted what the log needs, and not a second sooner.
TEST_F(Forgeries, TheFastestClearThatIsStillBelievedDiesWhereThatPays) {
    const Forger::Clear clear = Forger::Best(80, limits, 2, 0, 2);
    // Both continues bought below are needed by this log: it dies twice and goes on each time.
    ASSERT_EQ(clear.comebacks.size(), 2u);
    EXPECT_LT(clear.seconds, 25);
    const std::string finish =
        FormatInvariant("clear=1&stage=80&score={0}&food=24&logd={1}", std::lround(clear.seconds * 1000), clear.log);
    const auto start = [&] {
        Ask("game/start", "stage=80");
        // Each continue is paid for with a video of its own, so the two calls go in pairs.
        for (int i = 0; i < 2; ++i) {
            WatchVideo(30220);
            Ask("game/continue", "pid=30220");
        }
    };
    start();
    // One second short of the need rounded up: a log that needs 21.3 s is refused at 21 s and paid
    // at 22 s.
    Skip(std::chrono::seconds(long(std::ceil(clear.serverSeconds)) - 1));
    EXPECT_EQ(CodeOf("game/finish", finish), 400);
    // The refused finish has ended that run, so the same log is sent again for a new one, started
    // with fresh lives.
    Arrange({{"lives", 10}});
    start();
    Skip(std::chrono::seconds(long(std::ceil(clear.serverSeconds))));
    EXPECT_EQ(Ask("game/finish", finish)["reward"]["ra"], 24);
    WatchVideo(30501);
    EXPECT_EQ(Ask("game/claim", "pid=30501")["reward"]["ra"], 48);
}

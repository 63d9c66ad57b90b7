#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "app/Program.h"
#include "backend/Server.h"
#include "backend/Staging.h"
#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "game/model/logs/PlayLog.h"
#include "game/play/GameEventType.h"
#include "game/server/PlayState.h"
#include "game/server/ReplyFields.h"
#include "game/server/wire/Api.h"
#include "game/server/wire/Protocol.h"
#include "platform/base/Config.h"
#include "platform/scene/Application.h"
#include "platform/widgets/controls/Button.h"
#include "tests/backend/EndlessLogWriter.h"
#include "tests/game/play/EndlessRun.h"
#include "tests/game/server/ClientTest.h"
#include "tests/game/server/ServerProcess.h"
#include "tests/support/Interface.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PlayLogWriter.h"
#include "tools/drive/EndlessPilot.h"
#include "tools/stages/Rehearsal.h"

using namespace Engine;
using namespace GameService;
using namespace std::chrono_literals;

namespace {

constexpr const char* PLAYER_ID = "5f0c1d7e9a2b4c6d8e0f1a3b5c7d9e1f";
constexpr const char* KEY = "0123456789abcdef";
/// No season ends while a test runs.
constexpr const char* SERVER_RULES = R"({"seasons": {"days": 100000}})";

/// The standalone server on the machine's clock, played as fast as a player plays, or forged against as fast as a
/// program can.
class RealTime : public ClientTest {
protected:
    RealTime() {
        Http::SetTransport(nullptr);
        folder.Write("server.json",
                     std::string(R"({"ENC_SALT": ")") + KEY + R"(", "SERVER_RULES": )" + SERVER_RULES + "}");
    }

    /// Starts the server, on a store in which the player's account has been given `account` if it says anything, and
    /// signs in.
    void StartServer(const Json& account = Json::object()) {
        if (!account.empty()) {
            Backend::Server staging(
                {.database = database(), .cipherKey = KEY, .rules = Backend::Rules::Load(Json::parse(SERVER_RULES))});
            Backend::Staging::Change(staging, PLAYER_ID, account);
        }
        const std::string in = "'" + folder.path().string() + "'/";
        process.emplace("--db " + in + "server.db --config " + in + "server.json --listen 127.0.0.1:0");
        ASSERT_FALSE(process->address.empty());
        Config::Set("API_HOST", process->address);
        ASSERT_EQ(Call(GetToken, PLAYER_ID, "Kim", "wallet").state, ResponseState::OK);
    }

    std::filesystem::path database() const { return folder.path() / "server.db"; }

    /// Sends the form that the client builds for `params` on its own road to the server, and answers what that road
    /// hands back: the envelope, or {"code": n} for a refusal.
    static Json Post(const std::string& path, const RequestBody& params = {}) {
        const auto received = std::make_shared<std::optional<Json>>();
        Api("/api/" + path, "", CreateForm(params, true), [received](const Json& reply) { received->emplace(reply); });
        if (!DeliverUntil([&] { return received->has_value(); })) throw std::runtime_error(path + " got no reply");
        return **received;
    }
    static int CodeOf(const std::string& path, const RequestBody& params = {}) {
        return Post(path, params).value("code", 0);
    }
    static Json Body(const std::string& path, const RequestBody& params = {}) {
        const Json received = Post(path, params);
        if (!received.contains("body")) throw std::runtime_error(path + " was refused: " + received.dump());
        return received.at("body");
    }

    /// Whatever a finish could credit, as the server tells it.
    static Json Holdings() {
        const Json status = Body("status", RequestBody().Add("playerName", "Kim"));
        return {status["money"],     status["snakes"], status["decos"], status["record"],
                status["lastClear"], status["cs"],     status["cd"],    Body("game/rank")["me"]};
    }

    /// Clears the stage along its route, one frame every sixtieth of a second, and sends the finish.
    static Outcome ClearInRealTime(int stageId) {
        Rehearsal rehearsal(stageId, 1, Route::OfStage(stageId));
        const auto begin = std::chrono::steady_clock::now();
        for (int frame = 1; rehearsal.run().isStarted(); ++frame) {
            rehearsal.Step();
            std::this_thread::sleep_until(begin + std::chrono::duration<double>(frame * Rehearsal::FRAME));
        }
        EXPECT_TRUE(rehearsal.isCleared()) << stageId;
        const int time = RoundToInt(rehearsal.run().elapsed() * 1000);
        return Call(GameFinish,
                    DReqGameResult{true, stageId, time, rehearsal.run().foodHitCount(), PLAY_LOG().ToBase64()});
    }

    Program program{{.dataDir = folder.path() / "data", .seed = 1}};
    std::optional<ServerProcess> process;
};

struct Forgery {
    const char* what;
    /// What the server says of it.
    const char* reason;
    /// 0 for endless.
    int stage;
    int score, food;
    std::function<void(PlayLogWriter&)> write;
    /// Instead, for a log that keeps to the game's rules but where it is said not to.
    std::function<void(EndlessLogWriter&)> forge = nullptr;
    /// Bought before the finish.
    int continues = 0;
};

} // namespace

TEST_F(RealTime, TheFirstStagesClearedAlongTheirRoutesArePaidInFull) {
    ASSERT_NO_FATAL_FAILURE(StartServer());
    for (int stage = 1; stage <= 3; ++stage) {
        ASSERT_EQ(Call(stage == 1 ? GameStart : GameNext, stage).state, ResponseState::OK);
        const int coins = GameData::instance().GetCoin();
        const Outcome finish = ClearInRealTime(stage);
        ASSERT_EQ(finish.state, ResponseState::OK) << "stage " << stage;
        EXPECT_EQ(GameData::instance().GetLastClearedStageId(), stage);
        // Each food earns a coin, and a first clear 40 more, or rubies for every fifth.
        EXPECT_EQ(GameData::instance().GetCoin(), coins + GameData::instance().GetEatedFood() + 40);
        ASSERT_EQ(Call(GameExit).state, ResponseState::OK);
    }
    EXPECT_EQ(process->Stop(), 0);
}

// Each finish goes within a second or two of its run's start, so that the server's own clock is all that bounds it.
TEST_F(RealTime, ForgedFinishesAreRefusedOverTheWireAndCreditNothing) {
    ASSERT_NO_FATAL_FAILURE(StartServer({{"cleared", 3}, {"lives", 10}, {"tickets", 10}, {"coins", 500}}));
    const Forgery forgeries[] = {
        {"10,000 foods within two seconds", "places food faster than the game", 0, 20'000, 10'000, nullptr,
         [](EndlessLogWriter& log) {
             for (int i = 0; i < 10'000; ++i) log.At(21, {1, 1}).Stand(1 / 5000.0);
         }},
        {"20,000 entries that are one table", "tells of one event many times", 0, 20'000, 20'000,
         [](PlayLogWriter& log) { log.Repeat(11, 1, 20'000); }},
        {"four minutes sent the moment the run began", "is longer than the run", 0, 1'200, 120,
         [](PlayLogWriter& log) {
             for (int i = 1; i <= 120; ++i) log.Food(2.0 * i);
         }},
        {"times that run backwards", "times run backwards", 0, 200, 20,
         [](PlayLogWriter& log) {
             for (int i = 20; i > 0; --i) log.Food(1 + 0.1 * i);
         }},
        {"food placed on the head and eaten at once", "places food where the head is", 0, 10, 1, nullptr,
         [](EndlessLogWriter& log) { log.Run(0.5).At(21, log.RunToACell()).AtHead(11); }},
        {"a head that stands still", "holds the head still", 0, 0, 0, nullptr,
         [](EndlessLogWriter& log) { log.Run(0.5).AtHead(18).Stand(2).AtHead(18); }},
        {"food placed outside the arena as wide as it is yet", "leaves the arena", 0, 10, 1, nullptr,
         [](EndlessLogWriter& log) {
             log.At(21, {111, 1}).Run(0.5).AtHead(11);
         }},
        {"the first stage cleared at 0 ms", "clears the stage sooner than the snake can", 1, 1, 8,
         [](PlayLogWriter& log) {
             for (int i = 0; i < 8; ++i) log.Add(11, 0);
             log.Add(32, 0);
         }},
        {"a head that circles the start, then jumps 337 px in 0.01 s", "moves faster than the snake", 4, 0, 0,
         [](PlayLogWriter& log) { log.Add(2, 1, 0, -266.4f).Add(31, 1.01, 337, -133.2f); }},
        {"a death continued where the farthest food lies", "moves faster than the snake", 4, 0, 1,
         [](PlayLogWriter& log) { log.Add(31, 0.5, 0, -133).Add(11, 0.51, 0, 3'100).Add(31, 1, 0, 3'100); }, nullptr,
         1},
        {"turns whose circles overlap, that carry the head through all of stage 1's food at once",
         "turns off the snake's circle", 1, 0, 8,
         [](PlayLogWriter& log) {
             log.TurnThroughAll(*Backend::PlayLimits::Load().StageOf(1), 170, 0.5).End(31, 0.51);
         }},
        {"three deaths in a run without a continue", "goes on after a death", 4, 0, 0,
         [](PlayLogWriter& log) { log.Add(31, 0.2, 0, -133).Add(31, 0.4, 0, -133).Add(31, 0.6, 0, -133); }},
        {"ten meals of a stage at one point", "eats food where the stage has none", 4, 0, 10,
         [](PlayLogWriter& log) {
             for (int i = 0; i < 10; ++i) log.Add(11, 1 + 0.01 * i, 150, 350);
             log.Add(31, 1.2, 150, 350);
         }},
    };
    for (const Forgery& forgery : forgeries) {
        const bool endless = forgery.stage == 0;
        ASSERT_EQ(Call(endless ? EndlessStart : GameStart, forgery.stage).state, ResponseState::OK) << forgery.what;
        for (int i = 0; i < forgery.continues; ++i)
            ASSERT_EQ(CodeOf("game/continue", RequestBody().Add("pid", 30210)), 0) << forgery.what;
        const Json before = Holdings();
        PlayLogWriter log;
        EndlessLogWriter forged;
        forgery.forge ? forgery.forge(forged) : forgery.write(log);
        const RequestBody finish = RequestBody()
                                       .Add("clear", int(!endless))
                                       .Add("stage", forgery.stage)
                                       .Add("score", forgery.score)
                                       .Add("food", forgery.food)
                                       .Add("logd", forgery.forge ? forged.Text() : log.Text());
        EXPECT_EQ(CodeOf(endless ? "endless/finish" : "game/finish", finish), 400) << forgery.what;
        // The run is over: no continue, and no video bonus, however the video is asked for.
        EXPECT_EQ(Body("shop/continue/list")["list"]["limit"], 0) << forgery.what;
        const RequestBody bonus = RequestBody().Add("pid", endless ? 30502 : 30501);
        EXPECT_NE(CodeOf("ads/prepare", bonus), 0) << forgery.what;
        EXPECT_EQ(CodeOf("game/claim", bonus), 403) << forgery.what;
        EXPECT_EQ(Holdings(), before) << forgery.what;
    }
    ASSERT_EQ(process->Stop(), 0);

    // Each refusal is kept with its reason and its play log.
    std::vector<std::string> refusals;
    Backend::Server kept({.database = database(), .cipherKey = KEY, .rules = Backend::Rules::Load()});
    kept.WithStore([&](Backend::Store& store) {
        for (auto rows = store.db.Query("SELECT summary ->> 'refused' FROM play_log ORDER BY id"); rows.Next();)
            refusals.push_back(rows.Text(0));
    });
    ASSERT_EQ(refusals.size(), std::size(forgeries));
    for (size_t i = 0; i < refusals.size(); ++i)
        EXPECT_THAT(refusals[i], testing::HasSubstr(forgeries[i].reason)) << forgeries[i].what;
}

// The server's clock runs on through a pause, while the run's stands still.
TEST_F(RealTime, AnEndlessRunPausedOnTheWayIsPaidForEveryFoodAndRanked) {
    ASSERT_NO_FATAL_FAILURE(StartServer({{"cleared", 3}}));
    ASSERT_EQ(Call(EndlessStart, 0).state, ResponseState::OK);
    const int coins = GameService::money.coin;
    const Ref<GameMain> run = StartEndlessRun(program);
    ASSERT_TRUE(run);

    // One frame every sixtieth of a second of the machine's clock, however long the frames before it took.
    const auto begin = std::chrono::steady_clock::now();
    int frames = 0;
    const auto step = [&] {
        FrameLoop::Step(Frames::FRAME);
        std::this_thread::sleep_until(begin + std::chrono::duration<double>(++frames * Frames::FRAME));
    };
    const auto pause = [&](std::chrono::seconds away) {
        const float played = run->elapsed();
        Application::SetPaused(true);
        for (const int back = frames + int(away / 1s / Frames::FRAME); frames < back;) step();
        Application::SetPaused(false);
        step();
        Interface::The<Button>("btnResume").OnClick();
        for (int i = 0; i < 60 && !Game::isPlaying(); ++i) step();
        EXPECT_TRUE(Game::isPlaying());
        EXPECT_NEAR(run->elapsed(), played, 0.1) << "the run's clock went on in the pause";
    };

    EndlessPilot pilot;
    bool paused = false;
    while (run->isStarted()) {
        if (!paused && run->elapsed() > 5) {
            pause(5s);
            paused = true;
        }
        if (run->elapsed() > 18) pilot.GiveUp();
        if (pilot.ShouldTap(*run)) Dispatch(GameEventType::TurnSnake);
        step();
    }
    EXPECT_TRUE(paused) << "the run ended after " << run->elapsed() << " s, before its pause";
    const int food = run->foodHitCount();
    const int score = GameData::instance().GetScore();
    EXPECT_GT(food, 0) << "the pilot ate nothing in " << run->elapsed() << " s";

    // The game sends its finish as it shows the result.
    for (int i = 0; i < 600 && GameService::result.isEmpty(); ++i) step();
    ASSERT_FALSE(GameService::result.isEmpty()) << "the finish was refused, or not answered";
    EXPECT_EQ(GameService::result.score, score);
    // Each food pays two coins, and the score is the season's first.
    EXPECT_EQ(Body("status", RequestBody().Add("playerName", "Kim"))["money"]["coin"], coins + 2 * food);
    const Json me = Body("game/rank")["me"];
    EXPECT_EQ(me["r"], 1);
    EXPECT_EQ(me["s"], score);
    EXPECT_EQ(process->Stop(), 0);
}

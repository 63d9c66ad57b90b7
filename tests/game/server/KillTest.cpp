#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "game/model/GameData.h"
#include "game/model/logs/PlayLog.h"
#include "game/server/PlayState.h"
#include "game/server/ReplyFields.h"
#include "platform/base/Config.h"
#include "tests/game/server/ClientTest.h"
#include "tests/game/server/ServerProcess.h"
#include "tests/support/PlayLogWriter.h"

using namespace Engine;
using namespace GameService;

namespace {

constexpr int PACK_COINS = 500;

const Backend::PlayLimits& Limits() {
    static const Backend::PlayLimits limits = Backend::PlayLimits::Load();
    return limits;
}

/// One step of a player's session, sent again as it stands when its reply was lost.
struct Step {
    enum Kind { Buy, Start, Finish, Exit } kind;
    int stage;
    std::string receipt;
};

/// The real server, killed at random moments while a player buys and clears stages, and started again each time.
class KilledServer : public ClientTest {
protected:
    KilledServer() {
        Http::SetTransport(nullptr);
        // Its runs take no time, so the server does not time them.
        folder.Write("server.json", R"({"ENC_SALT": "0123456789abcdef", "ACCEPT_TEST_RECEIPTS": true,
                                        "SERVER_RULES": {"seasons": {"days": 100000}, "finishLatitude": 86400}})");
    }

    void StartServer() {
        const std::string in = "'" + folder.path().string() + "'/";
        server = std::make_unique<ServerProcess>("--db " + in + "server.db --config " + in +
                                                 "server.json --listen 127.0.0.1:0");
        ASSERT_FALSE(server->address.empty()) << "the server did not start again";
        Config::Set("API_HOST", server->address);
    }

    static Outcome Send(const Step& step) {
        switch (step.kind) {
            case Step::Buy: return Call(ReportStorePurchase, "coinpack_01", step.receipt);
            case Step::Start: return Call(GameStart, step.stage);
            case Step::Finish: {
                BeginPlay();
                PlayLogWriter log;
                log.EatAll(*Limits().StageOf(step.stage), 0.9f * Limits().stageSnake.topSpeed);
                // Longer than any stage takes.
                log.End(32, 100);
                return Call(GameFinish, DReqGameResult{true, step.stage, 100'000, 8, log.Text()});
            }
            case Step::Exit: return Call(GameExit);
        }
        throw std::logic_error("no such step");
    }

    /// The coins that a step adds, as its reply tells.
    static int Earned(const Step& step, const Json& body) {
        if (step.kind == Step::Buy) return PACK_COINS;
        if (step.kind != Step::Finish) return 0;
        const Json& reward = ReplyFields::Get(body, "reward");
        return reward.is_object() && reward.value("rt", 0) == 10100 ? reward.value("ra", 0) : 0;
    }

    std::unique_ptr<ServerProcess> server;
};

} // namespace

TEST_F(KilledServer, KeepsWhatItAcknowledgedAndCountsNothingTwice) {
    std::mt19937 chance(20260107);
    const GameData& player = GameData::instance();
    StartServer();
    ASSERT_EQ(Call(GetToken, "5f0c1d7e9a2b4c6d8e0f1a3b5c7d9e1f", "Kim", "wallet").state, ResponseState::OK);

    int receipts = 0, stage = 1, kills = 0, acknowledged = 0;
    const auto next = [&](Step::Kind kind) { return Step{kind, stage, "receipt " + std::to_string(++receipts)}; };
    // How far the player gets depends on the machine's speed: one that gets through every stage plays the last again.
    const auto cleared = [&] { stage = std::min(stage + 1, int(Limits().stages.size())); };
    for (int round = 0; round < 6; ++round) {
        ASSERT_EQ(Call(GetStatus, "Kim").state, ResponseState::OK);
        EXPECT_GE(player.GetCoin(), acknowledged) << "an acknowledged balance was lost";

        std::thread killer([&, delay = std::chrono::milliseconds(5 + chance() % 120)] {
            std::this_thread::sleep_for(delay);
            server->Kill();
        });
        std::optional<Step> lost;
        for (Step::Kind kind = Step::Buy; !lost; kind = Step::Kind((kind + 1) % 4)) {
            const Step step = next(kind);
            const Outcome outcome = Send(step);
            if (outcome.state != ResponseState::OK) {
                EXPECT_EQ(outcome.state, ResponseState::NETWORK_ERROR) << "step " << kind;
                lost = step;
                break;
            }
            acknowledged = player.GetCoin();
            if (step.kind == Step::Finish) cleared();
        }
        killer.join();
        server->Stop();
        ++kills;

        StartServer();
        // The client sends a step again when its reply was lost, and the server tells it the same outcome.
        ASSERT_EQ(Call(GetStatus, "Kim").state, ResponseState::OK);
        EXPECT_GE(player.GetCoin(), acknowledged) << "an acknowledged balance was lost";
        const Outcome repeat = Send(*lost);
        ASSERT_EQ(repeat.state, ResponseState::OK) << "step " << lost->kind << " was not taken again";
        EXPECT_EQ(player.GetCoin(), acknowledged + Earned(*lost, repeat.body)) << "step " << lost->kind;
        EXPECT_EQ(Send(*lost).state, ResponseState::OK);
        EXPECT_EQ(player.GetCoin(), acknowledged + Earned(*lost, repeat.body)) << "step " << lost->kind << " twice";
        if (lost->kind == Step::Finish) {
            EXPECT_EQ(player.GetLastClearedStageId(), lost->stage);
            cleared();
        }
        acknowledged = player.GetCoin();
    }
    EXPECT_EQ(kills, 6);
}

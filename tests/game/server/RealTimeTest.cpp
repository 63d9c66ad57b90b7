#include <chrono>
#include <thread>

#include "app/Program.h"
#include "game/model/GameData.h"
#include "game/model/logs/PlayLog.h"
#include "game/server/PlayState.h"
#include "game/server/ReplyFields.h"
#include "platform/base/Config.h"
#include "tests/game/server/ClientTest.h"
#include "tests/game/server/ServerProcess.h"
#include "tools/stages/Rehearsal.h"

using namespace Engine;
using namespace GameService;

namespace {

/// The standalone server on the machine's clock, and stages played along their routes as fast as a player plays them.
class RealTime : public ClientTest {
protected:
    RealTime() {
        Http::SetTransport(nullptr);
        folder.Write("server.json",
                     R"({"ENC_SALT": "0123456789abcdef", "SERVER_RULES": {"seasons": {"days": 100000}}})");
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
};

} // namespace

TEST_F(RealTime, TheFirstStagesClearedAlongTheirRoutesArePaidInFull) {
    const std::string in = "'" + folder.path().string() + "'/";
    ServerProcess process("--db " + in + "server.db --config " + in + "server.json --listen 127.0.0.1:0");
    ASSERT_FALSE(process.address.empty());
    Config::Set("API_HOST", process.address);
    ASSERT_EQ(Call(GetToken, "5f0c1d7e9a2b4c6d8e0f1a3b5c7d9e1f", "Kim", "wallet").state, ResponseState::OK);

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
    EXPECT_EQ(process.Stop(), 0);
}

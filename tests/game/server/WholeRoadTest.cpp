/*
 * Plays the client's operations end to end against a running server, first embedded in the test
 * process and then as a child process over TLS. Both ways share RunEveryOperation, whose steps
 * lean on each other: the token comes first, the shop spends what the player starts with, the
 * stages and endless runs follow, and a forged token ends the session. Good is for calls that must
 * succeed and throws otherwise, while Call hands back the outcome where a refusal is expected. A
 * further test loses replies on purpose and checks that every purchase is booked once.
 */
#include "backend/EmbeddedTransport.h"
#include "backend/Staging.h"
#include "game/model/GameData.h"
#include "game/model/logs/PlayLog.h"
#include "game/server/PlayState.h"
#include "game/server/ReplyFields.h"
#include "platform/base/Config.h"
#include "platform/base/WallClock.h"
#include "tests/backend/EndlessLogWriter.h"
#include "tests/game/server/ClientTest.h"
#include "tests/game/server/ServerProcess.h"
#include "tests/support/PlayLogWriter.h"

using namespace Engine;
using namespace GameService;
using ReplyFields::Get;

namespace {

/// The real client against the real server.
class WholeRoad : public ClientTest {
protected:
    static constexpr const char* PLAYER_ID = "5f0c1d7e9a2b4c6d8e0f1a3b5c7d9e1f";

    // Leaves the choice to the test: the embedded tests install their own transport, and the TLS
    // test installs none and goes over the network.
    WholeRoad() { Http::SetTransport(nullptr); }

    template <class Function, class... Args>
    static Json Good(Function operation, const Args&... args) {
        const Outcome outcome = Call(operation, args...);
        // Throwing ends the test at the first failed call and names its state, so later steps do
        // not run on a state that was never reached.
        if (outcome.state != ResponseState::OK) throw std::runtime_error(EnumName(outcome.state));
        return outcome.body;
    }

    static std::vector<DProduct> Listed(const Json& body) {
        return DProduct::ParseProducts(Get(Get(body, "list"), "items"));
    }

    // The order is fixed: preparing yields the payload, verifying needs that payload, and only
    // then is the purchase made. VerifyAds reports success without a body, so the lambda passes on
    // a null one to fit Good.
    static Json BuyForVideo(int pid) {
        const std::string payload = Good(PrepareAds, pid);
        Good([&](OnSuccess done, OnError onError) {
            VerifyAds(
                pid, payload, [done] { done(nullptr); }, onError);
        });
        return Good(Purchase, pid);
    }

    /// Stage 0 is an endless run that scores ten a food, eaten as the game could have.
    static DReqGameResult Play(int stage, int food, bool clear) {
        BeginPlay();
        if (stage > 0) return PlayStage(stage, food, clear);
        // The embedded server's clock sees the run take its time.
        WallClock::Advance(std::chrono::seconds(15));
        return {false, 0, food * 10, food, EndlessLogWriter::Meals(food)};
    }

    /// Eats the stage's first foods where they lie, or all of them for a clear, and ends 19.5 s in.
    static DReqGameResult PlayStage(int stage, int food, bool clear) {
        const Backend::PlayLimits limits = Backend::PlayLimits::Load();
        // A copy, so that cutting the list of foods leaves the limits as loaded. The stage must
        // exist, since the result is dereferenced unchecked.
        Backend::PlayLimits::Stage eaten = *limits.StageOf(stage);
        // For a clear the log eats every food while the result reports the given number, so the
        // caller has to pass the stage's full count. Otherwise the number must not exceed the
        // foods there are, because resize would add made-up ones.
        if (!clear) eaten.foods.resize(size_t(food));
        PlayLogWriter log;
        // Stays a tenth below the top speed, so that the run is one the snake could have made.
        log.EatAll(eaten, 0.9f * limits.stageSnake.topSpeed);
        log.End(clear ? 32 : 31, 19.5);
        // Half a second more than the logged 19.5 s, so the run does not claim more time than has
        // passed on the clock.
        WallClock::Advance(std::chrono::seconds(20));
        // The time is in milliseconds and is given only for a clear; an unfinished run reports 0.
        return {clear, stage, clear ? 19'500 : 0, food, log.Text()};
    }

    static void RunEveryOperation() {
        const GameData& player = GameData::instance();
        // The name holds a space, &, = and %, which would break a request that is not escaped. The
        // ranking must later return it unchanged.
        Good(GetToken, PLAYER_ID, "R&D = 100%", "wallet");
        Good(GetStatus, "R&D = 100%");
        EXPECT_EQ(std::tuple(player.GetLife(), player.GetItemTket(), player.GetCoin()), std::tuple(10, 3, 200));
        EXPECT_EQ(freeCoinProd.pid, 10101);
        EXPECT_TRUE(hasAttendReward);
        Good(GetAttend);
        EXPECT_FALSE(hasAttendReward);
        Good(Ping);

        Shop();
        PlayStages();
        PlayEndless();

        // Claiming a reward that was not earned is refused by the server and leaves the session
        // usable.
        EXPECT_EQ(Call(ClaimReward, 40100).state, ResponseState::REQUEST_ERROR);
        EXPECT_GT(Good([](OnSuccess done, OnError) { ReportError([done](int id) { done(id); }); }), 0);
        // Comes last, because no further call can succeed with this token.
        token = "forged";
        EXPECT_EQ(Call(GetCoins).state, ResponseState::ACCESS_DENIED);
    }

private:
    static void Shop() {
        const GameData& player = GameData::instance();
        ASSERT_EQ(Listed(Good(GetCoins)).size(), 5u);
        BuyForVideo(freeCoinProd.pid);
        Good(ReportStorePurchase, "coinpack_01", "first receipt");
        // From 200 at the start, the video adds 50 and the pack 550.
        EXPECT_EQ(player.GetCoin(), 800);
        EXPECT_EQ(Call(Purchase, 50100).state, ResponseState::REQUEST_ERROR);
        Good(ReportStorePurchase, "no_ads", "second receipt");
        EXPECT_TRUE(player.IsPurchasedNoAds());

        // Five lives bring 10 to 15. Two tickets are bought and one is used, which brings 3 to 4.
        Good(Purchase, Listed(Good(GetItems, RewardType::LIFE)).at(1).pid);
        Good(Purchase, Listed(Good(GetItems, RewardType::TKET)).at(1).pid);
        Good(UseItem, int(RewardType::TKET));
        EXPECT_EQ(std::tuple(player.GetLife(), player.GetItemTket()), std::tuple(15, 4));

        const DProduct snake = Listed(Good(GetSnakes)).at(0);
        Good(BuySnake, snake.pid, snake.rewards.at(0).info);
        EXPECT_EQ(player.GetSnakes(), (std::vector{0, 101}));
    }

    static void PlayStages() {
        const GameData& player = GameData::instance();
        Good(GameStart, 1);
        EXPECT_FALSE(game.isEmpty());
        // A continue can be bought only for the run that GameStart opened, and it is counted in
        // game.retry.
        Good(Purchase, Listed(Good(GetGameContinue)).at(0).pid);
        EXPECT_EQ(game.retry, 1);
        Good(GameFinish, Play(1, 3, false));
        Good(GameExit);
        for (int stage = 1; stage <= 3; ++stage) {
            // Stage 1 was just lost, so it is entered again with GameRetry; stages 2 and 3 follow
            // with GameNext. They are cleared in order, since a record counts only as an unbroken
            // run.
            Good(stage == 1 ? GameRetry : GameNext, stage);
            Good(GameFinish, Play(stage, 8, true));
            Good(GameExit);
        }
        EXPECT_EQ(player.GetLastClearedStageId(), 3);
        EXPECT_FLOAT_EQ(player.GetStageTime(3), 19.5f);

        BuyForVideo(Listed(Good(GetDecos)).at(0).pid);
        EXPECT_EQ(player.GetDecos(), (std::vector{0, 1}));
    }

    static void PlayEndless() {
        const GameData& player = GameData::instance();
        Good(EndlessStart, 0);
        Good(EndlessFinish, Play(0, 2, false));
        Good(EndlessExit);
        Good(EndlessRetry, 0);
        // Twelve foods at ten points each give the best score of 120 expected below, over the 20
        // of the first run. The reply also lists the bonus that is bought for a video after the
        // exit.
        const DProduct bonus = Listed(Good(EndlessFinish, Play(0, 12, false))).at(0);
        Good(EndlessExit);
        // Taken after the exit, so the difference is the bonus alone.
        const int coins = player.GetCoin();
        BuyForVideo(bonus.pid);
        EXPECT_EQ(player.GetCoin(), coins + bonus.ToProductInfo().amount);
        EXPECT_EQ(player.GetScoreBest(), 120);
        EXPECT_TRUE(player.IsUnlockedSnake(1));

        const DRank me(Get(Good(GetRanks), "me"));
        EXPECT_EQ(std::tie(me.rank, me.score, me.nick, me.me), std::tuple(1, 120, "R&D = 100%", true));
        // The result is that of the season before the current one, hence the id one lower.
        EXPECT_EQ(DSeasonResult(Get(Good(GetSeasonResult, 1), "result")).id, season.id - 1);
    }
};

} // namespace

TEST_F(WholeRoad, EveryOperationWorksAgainstTheEmbeddedServer) {
    Backend::EmbeddedTransport::Install(Backend::ServerSettings::FromConfig(folder.path() / "server.db", true));
    RunEveryOperation();
}

TEST_F(WholeRoad, EachPurchaseWhoseReplyIsLostIsPaidForOnce) {
    const auto embedded =
        Backend::EmbeddedTransport::Install(Backend::ServerSettings::FromConfig(folder.path() / "server.db", true));
    Good(GetToken, PLAYER_ID, "Ada", "");
    // Written on the server directly; the client learns of it from the reply to GameStart, which
    // also takes one life, from 10 to 9.
    Backend::Staging::Change(embedded->server(), PLAYER_ID, {{"coins", 1000}, {"rubies", 10}, {"cleared", 1}});
    Good(GameStart, 1);
    const GameData& player = GameData::instance();
    EXPECT_EQ(std::tuple(player.GetCoin(), player.GetRuby(), player.GetLife(), player.GetItemTket()),
              std::tuple(1000, 10, 9, 3));

    // The flag tells whether the product is paid for with a video, which adds two more steps whose
    // replies can be lost.
    const std::tuple<int, const char*, bool> purchases[] = {
        {30210, API_EP_GAME_CONTINUE, false}, {30220, API_EP_GAME_CONTINUE, true},
        {20101, API_EP_BUY_PROD_ITEM, true},  {20102, API_EP_BUY_PROD_ITEM, false},
        {20103, API_EP_BUY_PROD_ITEM, false}, {20201, API_EP_BUY_PROD_ITEM, true},
        {20202, API_EP_BUY_PROD_ITEM, false}, {20203, API_EP_BUY_PROD_ITEM, false},
        {10101, API_EP_BUY_PROD_COIN, true}};
    for (auto [pid, path, forVideo] : purchases) {
        if (forVideo)
            for (const char* step : {API_EP_ADS_PREPARE, API_EP_ADS_VERIFY}) embedded->AddFault(step, "drop-reply");
        // The server has done the work when its reply is dropped, so the client has to ask again
        // and the server must recognise the repeat. Without that, the sums below would be charged
        // or credited twice.
        embedded->AddFault(path, "drop-reply");
        forVideo ? BuyForVideo(pid) : Good(Purchase, pid);
    }
    // The sums come to 800 coins, 4 rubies, 27 lives and 11 tickets. The two continues account for
    // the retry count of 2.
    EXPECT_EQ(std::tuple(player.GetCoin(), player.GetRuby(), player.GetLife(), player.GetItemTket()),
              std::tuple(1000 - 50 - 100 - 100 + 50, 10 - 3 - 3, 9 + 3 + 5 + 10, 3 + 1 + 2 + 5));
    EXPECT_EQ(game.retry, 2);

    // The video bonus of a repeated clear.
    const DProduct bonus = Listed(Good(GameFinish, Play(1, 8, true))).at(0);
    // Stage 1 was staged as cleared, which makes this clear a repeat. Only the claim loses its
    // reply this time, not the two video steps.
    Good(GameExit);
    const int coins = player.GetCoin();
    embedded->AddFault(API_EP_CLAIM_REWARD, "drop-reply");
    BuyForVideo(bonus.pid);
    EXPECT_EQ(player.GetCoin(), coins + bonus.ToProductInfo().amount);
}

TEST_F(WholeRoad, EveryOperationWorksOverTlsAndTheServerStopsCleanly) {
    // The quotes keep the shell from splitting the folder's path; file names are appended after
    // the closing quote.
    const std::string in = "'" + folder.path().string() + "'/";
    // The certificate names the IP address, because the client connects by address and checks it
    // against the certificate. The key is left without a passphrase so that the server can start
    // unattended.
    ASSERT_EQ(std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
                           "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                           in + "key.pem -out " + in + "cert.pem 2>/dev/null")
                              .c_str()),
              0);
    // One long season, since this server keeps the machine's time, and runs that it does not time, since they take
    // none here.
    folder.Write("server.json", R"({"ENC_SALT": "0123456789abcdef", "ACCEPT_TEST_RECEIPTS": true,
                                    "SERVER_RULES": {"seasons": {"days": 100000}, "finishLatitude": 86400}})");
    const std::string common = "--db " + in + "server.db --config " + in + "server.json --listen ";
    // Listening beyond this machine without a certificate is refused, so no address is printed.
    // The temporary object is gone at the end of the statement, before the next server opens the
    // same database.
    EXPECT_EQ(ServerProcess(common + "0.0.0.0:0").address, "");

    // Port 0 lets the system pick a free one, which is why the address is taken from the server's
    // output.
    ServerProcess process(common + "127.0.0.1:0 --cert " + in + "cert.pem --key " + in + "key.pem");
    ASSERT_TRUE(process.address.starts_with("https://"));
    Config::Set("API_HOST", process.address);
    EXPECT_EQ(Call(GetCoins).state, ResponseState::NETWORK_ERROR) << "A certificate that nobody vouches for was taken";

    // The same certificate is accepted once it is named as an extra authority, which shows that
    // the refusal above was about trust and not about the connection.
    Config::Set("EXTRA_CA_FILE", (folder.path() / "cert.pem").string());
    RunEveryOperation();
    // A wait status of 0 means that the server handled the signal and exited by itself with code
    // 0.
    EXPECT_EQ(process.Stop(), 0);
    // SQLite removes its write-ahead log when the last connection closes properly, so a leftover
    // file would mean that the database was not closed.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "server.db-wal"));
}

/*
 * Buys things from a test server through its request paths and checks what each purchase costs,
 * what it gives and when it is refused. Arrange sets balances, WatchVideo readies payment by video
 * and Skip moves the clock. Balances carry over from one request to the next within a test, so the
 * order of the requests matters. Where nothing is arranged, the expected sums start from the 200
 * coins of a new account.
 */
#include <atomic>
#include <thread>

#include "tests/backend/ServerTest.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;
using Shops = ServerTest;

TEST_F(Shops, AVideoPaysForOneProductOnce) {
    // The payload belongs to the product it was prepared for. A made-up one, or this one sent for
    // another product, is answered with 409.
    const std::string payload = Ask("ads/prepare", "pid=10101")["payload"];
    EXPECT_EQ(CodeOf("shop/coin/buy", "pid=10101"), 402);
    EXPECT_EQ(CodeOf("ads/verify", "pid=10101&payload=guess"), 409);
    EXPECT_EQ(CodeOf("ads/verify", "pid=20101&payload=" + payload), 409);
    Ask("ads/verify", "pid=10101&payload=" + payload);
    // Verifying twice before the purchase is accepted but counts as one payment: the first
    // purchase brings 200 + 50 = 250 coins, and the next is refused with 402.
    Ask("ads/verify", "pid=10101&payload=" + payload);
    EXPECT_EQ(CodeOf("shop/item/buy", "pid=20101"), 402);

    EXPECT_EQ(Ask("shop/coin/buy", "pid=10101")["money"]["coin"], 250);
    EXPECT_EQ(CodeOf("shop/coin/buy", "pid=10101"), 402);
    EXPECT_EQ(CodeOf("ads/verify", "pid=10101&payload=" + payload), 409);
    EXPECT_EQ(CodeOf("ads/prepare", "pid=20102"), 404);
}

TEST_F(Shops, APaidRequestSentAgainWithItsIdIsTheSamePurchase) {
    Arrange({{"coins", 1000}, {"rubies", 10}, {"lives", 5}, {"tickets", 0}});
    Ask("game/start", "stage=1");
    const std::tuple<const char*, int, bool> purchases[] = {
        {"game/continue", 30210, false}, {"game/continue", 30220, true},  {"shop/item/buy", 20101, true},
        {"shop/item/buy", 20102, false}, {"shop/item/buy", 20103, false}, {"shop/item/buy", 20201, true},
        {"shop/item/buy", 20202, false}, {"shop/coin/buy", 10101, true},  {"game/use", 20200, false}};
    // All entries are sent with the same id, 1f, so a remembered reply has to be matched by more
    // than the id, or the second entry would get the answer of the first. A video is watched once
    // per entry, so the repeat has to succeed without another one.
    for (auto [path, pid, forVideo] : purchases) {
        const std::string product = "pid=" + std::to_string(pid);
        if (forVideo) WatchVideo(pid);
        const Json first = Ask(path, product + "&rid=1f");
        const std::string stored = Everything();
        EXPECT_EQ(Ask(path, product + "&rid=1f"), first) << pid;
        // A repeat that changed something its reply does not show would be caught here.
        EXPECT_EQ(Everything(), stored) << pid;
    }
    EXPECT_EQ(Ask("shop/continue/list")["list"]["limit"], 0);
    // Coins come to 800 and lives to 22. The lives count from 4 because game/start took one of the
    // 5 arranged.
    EXPECT_EQ((Json{coins(), rubies(), lives(), tickets()}), (Json{1000 - 50 - 100 - 100 + 50, 7, 4 + 3 + 5 + 10, 2}));

    // Another id is another purchase, and so is the same id from another account.
    Ask("shop/item/buy", "pid=20102&rid=2f");
    EXPECT_EQ(coins(), 700);
    token = SignIn("somebody else");
    // This account has 200 coins of its own and has not used 1f yet, so it pays 100 and keeps 100.
    EXPECT_EQ(Ask("shop/item/buy", "pid=20102&rid=1f")["money"]["coin"], 100);

    // Only the latest few are remembered.
    token = SignIn(PLAYER_ID);
    // Eight newer ids push 2f out of memory, so sending it again is a new purchase: 700 - 100 =
    // 600.
    for (int use = 0; use < 8; ++use) Ask("game/use", "pid=20100&rid=u" + std::to_string(use));
    EXPECT_EQ(Ask("shop/item/buy", "pid=20102&rid=2f")["money"]["coin"], 600);
}

TEST_F(Shops, DailyStockReturnsAtMidnight) {
    for (int left = 4; left >= 0; --left) {
        WatchVideo(20201);
        EXPECT_EQ(Ask("shop/item/buy", "pid=20201")["list"]["items"][0]["amount"], left);
    }
    EXPECT_EQ(tickets(), 8);
    // Once sold out, the product is refused at the prepare step, before a video is watched for
    // nothing.
    EXPECT_NE(CodeOf("ads/prepare", "pid=20201"), 0);
    // The test's clock stands at noon, so the 12 hours skipped below end exactly at midnight.
    EXPECT_EQ(Ask("shop/item/list", "cid=20200")["list"]["remainTime"], 12 * 3600);
    Skip(12h);
    EXPECT_EQ(Ask("shop/item/list", "cid=20200")["list"]["items"][0]["amount"], 5);
}

TEST_F(Shops, AReceiptCountsOnceAndOnlyWhereTestReceiptsAreAccepted) {
    // The second pass sends the same receipts and must find the same state: 200 + 500 = 700 coins,
    // not 1200. Here purchased 1 with remainTime 0 stands for no-ads without an end.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Ask("iap/buy", "storeId=coinpack_01&receipt=r1")["money"]["coin"], 700);
        EXPECT_EQ(Ask("iap/buy", "pid=50100&receipt=r2")["noads"], (Json{{"purchased", 1}, {"remainTime", 0}}));
    }
    // A used receipt brings nothing more, even when it is sent for a different product.
    EXPECT_EQ(Ask("iap/buy", "storeId=coinpack_04&receipt=r1")["money"]["coin"], 700);
    // No-ads for good, paid for twice through two receipts, is still no-ads for good and nothing else.
    const Json twice = Ask("iap/buy", "storeId=no_ads&receipt=r4");
    EXPECT_EQ(twice["noads"], (Json{{"purchased", 1}, {"remainTime", 0}}));
    EXPECT_EQ(twice["money"]["coin"], 700);
    EXPECT_EQ(CodeOf("iap/buy", "pid=50100"), 402);
    EXPECT_EQ(CodeOf("iap/buy", "pid=10101&receipt=r3"), 404);

    token = SignIn("somebody else");
    EXPECT_EQ(CodeOf("iap/buy", "storeId=coinpack_01&receipt=r1"), 409);

    auto settings = Settings();
    settings.acceptTestReceipts = false;
    Restart(settings);
    // With test receipts off, this one is no payment at all, hence 402 and not the 409 above.
    EXPECT_EQ(CodeOf("iap/buy", "storeId=coinpack_01&receipt=r1"), 402);
}

TEST_F(Shops, DaysWithoutAdsAddUpAndRunOut) {
    Restart(Settings(Json::parse(R"({"noAds": {"rewards": [{"adFreeDays": 2}]}})")));
    Ask("iap/buy", "storeId=no_ads&receipt=r1");
    Skip(24h);
    // One of the first two days has passed, so 1 + 2 = 3 days are left. Skipping 72 hours then
    // uses them up exactly.
    EXPECT_EQ(Ask("iap/buy", "storeId=no_ads&receipt=r2")["noads"]["remainTime"], 3 * 86400);
    Skip(72h);
    EXPECT_EQ(Ask("ping")["noads"]["purchased"], 0);
}

TEST_F(Shops, SnakesAreSoldOneAtATimeAndARepeatIsFree) {
    EXPECT_EQ(CodeOf("shop/snake/buy", "pid=40202&sid=102"), 403);
    EXPECT_EQ(CodeOf("shop/snake/buy", "pid=40201&sid=102"), 400);
    Json bought = Ask("shop/snake/buy", "pid=40201&sid=101");
    EXPECT_EQ(bought["money"]["coin"], 80);
    EXPECT_EQ(bought["rewards"][0]["ri"], 101);
    EXPECT_EQ(bought["list"]["items"][0]["rs"][0]["ri"], 102);
    // The repeat needs neither sid nor rid to get the same reply, still showing 80 coins. A second
    // charge of 120 would not even fit in them.
    EXPECT_EQ(Ask("shop/snake/buy", "pid=40201"), bought);
    EXPECT_EQ(CodeOf("shop/snake/buy", "pid=40202"), 402);
}

TEST_F(Shops, StageFoodAddsUpToADecorationThatStaysOnOffer) {
    EXPECT_EQ(ClearStage(1, 12)["extra"]["decoPid"], 0);
    // A video watched before the decoration is on offer does not open the purchase, but it is not
    // lost either: the purchase below is paid with it.
    WatchVideo(40301);
    EXPECT_EQ(CodeOf("shop/deco/buy", "pid=40301"), 403);
    EXPECT_EQ(ClearStage(2, 12)["extra"]["decoPid"], 40301);
    EXPECT_EQ(ClearStage(3, 8)["extra"]["decoPid"], 40301);
    EXPECT_EQ(Ask("shop/deco/buy", "pid=40301")["decos"], Json::array({1}));

    // Food before this stage is 12 + 12 + 8 = 32. The decoration used up 20, which leaves 12 as
    // starOld, and 8 more make 20 of the 40 that the next one needs, so decoPid is 0.
    Json extra = ClearStage(4, 8)["extra"];
    EXPECT_EQ((Json{extra["starOld"], extra["starNew"], extra["starLimit"], extra["decoPid"]}), (Json{12, 20, 40, 0}));
}

TEST_F(Shops, AVideoBonusFollowsARepeatedClearAndIsPaidOnce) {
    EXPECT_FALSE(ClearStage(1).contains("list"));
    EXPECT_EQ(CodeOf("game/claim", "pid=30501"), 403);
    EXPECT_EQ(ClearStage(1)["list"]["items"][0]["pid"], 30501);
    EXPECT_EQ(CodeOf("game/claim", "pid=30501"), 402);
    // Leaving the game between the offer and the claim must not withdraw the offer.
    Ask("game/exit");
    WatchVideo(30501);
    const Json claimed = Ask("game/claim", "pid=30501");
    EXPECT_EQ(Ask("game/claim", "pid=30501"), claimed);
    EXPECT_EQ(coins(), 200 + 50 + 10 + 20);
}

TEST_F(Shops, APlayerWhoNeverPaysCompletesBothCollectionsOnTheSmallestStages) {
    EXPECT_EQ(CodeOf("game/claim", "pid=40100"), 403);
    for (int stage = 1; stage <= 150; ++stage) {
        Json extra = ClearStage(stage, 8)["extra"];
        if (const int deco = extra["decoPid"]) {
            WatchVideo(deco);
            Ask("shop/deco/buy", "pid=" + std::to_string(deco));
        }
        if (extra["hasBuyableSnake"] == 1) Try("shop/snake/buy", "pid=" + extra["snakeProd"]["pid"].dump());
    }
    Ask("endless/start", "stage=0");
    Json last = Ask("endless/finish", Death(0, 100, 1000));
    EXPECT_EQ(last["snakes"].size(), 40u);
    EXPECT_EQ(last["decos"].size(), 10u);

    for (auto [pid, flag, prize] : {std::tuple{"pid=40100", "cs", 100}, {"pid=40300", "cd", 30}}) {
        EXPECT_EQ(Ask("status")[flag], 1);
        const int before = rubies();
        // Both claims name the prize, but the rubies may rise by it once.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(Ask("game/claim", pid)["reward"]["ra"], prize);
        EXPECT_EQ(rubies(), before + prize);
        EXPECT_EQ(Ask("status")[flag], 0);
    }
}

TEST_F(Shops, ConcurrentPurchasesNeverOverdrawEvenThroughTwoServers) {
    const TempFolder folder;
    const auto settings = Settings(nullptr, folder.path() / "server.db");
    // Both servers work on one database file, so a lock inside either of them would not be enough
    // to keep the balance right.
    Restart(settings);
    Backend::Server second(settings);
    Arrange({{"coins", 550}});

    std::atomic<int> bought = 0;
    // Built once before the threads start, and without an rid, so that each of the 16 requests is
    // a purchase of its own.
    const std::string form = Form("token=" + token + "&pid=20102");
    {
        // The threads are joined where this scope ends, so the checks below see the final state:
        // five purchases at 100 fit into 550 coins and leave 50.
        std::vector<std::jthread> buyers;
        for (int i = 0; i < 16; ++i)
            buyers.emplace_back([&, i] {
                bought += !Open((i % 2 ? second : *server).Handle("/api/shop/item/buy", form)).contains("code");
            });
    }
    EXPECT_EQ(bought, 5);
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(lives(), 35);
}

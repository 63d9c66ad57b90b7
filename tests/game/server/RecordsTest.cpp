/*
 * Feeds hand-written server replies to ParseResponse and checks what the shared player model and
 * the reply globals, such as money, record and game, hold afterwards. State carries over from one
 * reply to the next within a test, so each expectation depends on the replies before it. The last
 * test needs no server state and only turns product texts into what a shop would show.
 */
#include "game/model/GameData.h"
#include "tests/game/server/ClientTest.h"

using namespace GameService;
using Records = ClientTest;

TEST_F(Records, OnlyAnUnbrokenRunOfStagesCounts) {
    GameData& player = GameData::instance();
    // Times arrive in milliseconds, as a number or as text: "60110" is read as 60.11 s. Stage 3 is
    // absent, so the run ends at 2 and stage 4 is dropped.
    ParseResponse(Json::parse(R"({"record": {"1": 51230, "2": "60110", "4": 70000}})"));
    EXPECT_EQ(record.ss, (std::map<int, int>{{1, 51230}, {2, 60110}}));
    EXPECT_FLOAT_EQ(player.GetStageTime(2), 60.11f);
    EXPECT_FALSE(player.IsClearedStage(4));

    // An empty object is a valid record and wipes the old one, unlike the empty list in the next
    // test, which has the wrong type.
    ParseResponse(Json::parse(R"({"record": {}})"));
    EXPECT_FALSE(player.IsClearedStage(1));
    EXPECT_EQ(player.GetStageTime(2), -1);
}

TEST_F(Records, AValueOfTheWrongTypeChangesNothing) {
    ParseResponse(Json::parse(R"({"money": {"coin": 7, "ruby": 2}, "items": {"20100": {"amount": 4}}, "snakes": [3, 5],
        "decos": [1], "record": {"1": 9000, "2": 8000}, "season": {"id": 3, "score": 120}, "noads": {"purchased": 1},
        "game": {"seed": "abc"}})"));
    const auto snapshot = [] {
        const GameData& player = GameData::instance();
        return Json{player.GetCoin(),         player.GetRuby(),       player.GetLife(),      player.GetSnakes(),
                    player.GetDecos(),        player.GetStageTime(2), player.GetScoreBest(), player.IsPurchasedNoAds(),
                    player.IsClearedStage(2), money.ToJSON(),         items.ToJSON(),        record.ToJSON()};
    };
    const Json before = snapshot();
    // Index 3 is GetSnakes. Snake 0 is owned although the reply named only 3 and 5.
    EXPECT_EQ(before[3], (Json{0, 3, 5}));

    // The last value mixes good and bad fields, such as a valid coin beside a ruby that is a list,
    // so a group must be taken whole or not at all.
    for (const char* key :
         {"money", "items", "noads", "freeCoin", "snakes", "decos", "record", "season", "game", "result"})
        for (const char* wrong : {"null", "7", "true", R"("text")", R"([1, "x"])", R"([[]])",
                                  R"({"coin": 1, "ruby": [], "20100": {"amount": 1}, "20200": 3, "purchased": {},
                                      "1": 5, "2": "soon", "score": 1e40, "seed": "s", "blocks": "1,x"})"}) {
            ParseResponse({{key, Json::parse(wrong)}});
            EXPECT_EQ(snapshot(), before) << key << ": " << wrong;
        }

    // Bad neighbours do not block a good key: decos goes from 0, 1 to 0, 2, replaced and not
    // extended.
    ParseResponse(Json::parse(R"({"record": [], "money": [], "decos": [2]})"));
    EXPECT_TRUE(GameData::instance().IsClearedStage(2));
    EXPECT_EQ(GameData::instance().GetDecos(), (std::vector{0, 2}));
}

TEST_F(Records, ARunWithoutItsKeyValueIsOnlyEmptied) {
    ParseResponse(Json::parse(R"({"game": {"seed": "abcd", "level": 4, "continue": 1, "blocks": "3,1,2"},
                                  "result": {"resultScore": 9, "resultLevel": 2}})"));
    // Without a seed the level of 2 is ignored and the old 4 stays.
    ParseResponse(Json::parse(R"({"game": {"level": 2}, "result": {}})"));
    EXPECT_TRUE(game.isEmpty());
    EXPECT_EQ(std::tie(game.level, game.retry, game.blocks), std::tuple(4, 1, std::vector{3, 1, 2}));
    EXPECT_TRUE(result.isEmpty());
    EXPECT_EQ(result.level, 2);
}

TEST(Products, ShowTheirFirstRewardWhereverItIsWritten) {
    // The size counts the whole list, but only its first entry is shown. An "rs" that is no list
    // yields no reward, even with a usable "rt" beside it.
    const std::tuple<const char*, size_t, ChestProduct> cases[] = {
        {R"({"pid": 5, "mt": 1, "rt": 10100, "ra": 50})", 1, {ProductItemType::coin, 50}},
        {R"({"pid": 5, "mt": 1, "rs": [{"rt": 20200, "ra": 2}, {"rt": 10200, "ra": 9}]})",
         2,
         {ProductItemType::tket, 2}},
        {R"({"pid": 5, "mt": 1, "rt": 40215, "ra": 1})", 1, {ProductItemType::reward, 1}},
        {R"({"pid": 5, "mt": 1, "rs": 3, "rt": 10100, "ra": 50})", 0, {ProductItemType::reward, 0}}};
    for (const auto& [text, rewards, shown] : cases) {
        const DProduct product(Json::parse(text));
        const ProductInfo info = product.ToProductInfo();
        EXPECT_EQ(product.rewards.size(), rewards) << text;
        EXPECT_EQ((ChestProduct{info.type, info.amount}), shown) << text;
        EXPECT_EQ(info.id, 5);
        EXPECT_EQ(info.price, Money::DEFAULT_PRICE_AD);
    }
}

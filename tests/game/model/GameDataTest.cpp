/*
 * Changes a player's balances, collections, worn items, scores and times through the shared
 * GameData, then reads them back by getters, named display values, preference keys, the item log
 * and sprite lookups. The fixture writes a table of four stages and adds its folder as an asset
 * root before the engine settings start, so the stage checks know where the table ends. The stage
 * table parser is tested on its own at the end, from text.
 */
#include "game/model/GameData.h"

#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "framework/storage/prefs/PreferenceArrays.h"
#include "game/model/G.h"
#include "game/model/Game.h"
#include "game/model/GameSettings.h"
#include "game/model/catalog/SnakeColors.h"
#include "game/model/logs/ItemLog.h"
#include "game/model/progress/AchieveHelper.h"
#include "game/server/PlayState.h"
#include "platform/assets/Assets.h"
#include "platform/base/WallClock.h"
#include "platform/render/images/Sprites.h"
#include "tests/game/GameTest.h"
#include "tests/support/LogCapture.h"

namespace {

class Player : public GameTest {
protected:
    Player() {
        folder.Write("assets/stages.csv", "header\n1,A\n2,B\n3,C\n4,D\n");
        Engine::Assets::AddRoot(folder.path() / "assets");
        G::InitEngineSetting();
    }
    static GameData& data() { return GameData::instance(); }
    template <class T = int>
    static T Shown(const char* name) {
        // The type asked for must be the one that the value holds, or std::get throws: COIN is
        // read as an int, TIME_NOW as a string.
        return std::get<T>(data().GetData(name)->Value());
    }
};

TEST_F(Player, CannotOverspendAndSeesQueuedGainsOnlyOnceApplied) {
    data().SetCoin(5, false);
    EXPECT_FALSE(data().DecrMoney({MoneyType::coin, 6}));
    EXPECT_TRUE(data().DecrMoney({MoneyType::coin, 5}));
    EXPECT_TRUE(data().IncrCoin(30, true));
    data().SetCoin(10, false);
    EXPECT_EQ(Shown("COIN"), 10);
    // The gain waits while the balance is set to 10, then lands on top of it: 10 + 30 = 40. The
    // second call must find nothing left to add, or 70 would show.
    data().ApplyRewardQueue();
    data().ApplyRewardQueue();
    EXPECT_EQ(Shown("COIN"), 40);
    EXPECT_EQ(GameService::ITEM_LOG().ToString(), "5,30,0,0,0,0,0,0");
}

TEST_F(Player, ShowsATicketBalanceHoweverItIsSet) {
    EXPECT_EQ(data().SetItem(ProductItemType::tket, 7), 7);
    EXPECT_EQ(Shown("ITEM_TKET"), 7);
    EXPECT_TRUE(data().UseItem(ProductItemType::tket));
    EXPECT_EQ(Shown("ITEM_TKET"), 6);
    // Coins are not set by this call: it answers 0, and the six tickets left must not change.
    EXPECT_EQ(data().SetItem(ProductItemType::coin, 9), 0);
    EXPECT_EQ(data().GetItemTket(), 6);
}

TEST_F(Player, WearsTheFirstSnakeWhenTheServerTakesTheWornOneAway) {
    data().AddSnake(102);
    data().SetSelectedSnake(102);
    EXPECT_EQ(SnakeColors::instance().GetBuyableSnakeIds().size(), 29u);
    // The new list replaces the old one and lacks 102, so the choice falls back to 0 and is
    // stored. Reading with a default of -1 tells a stored 0 from a missing key.
    data().SetSnakes({0, 101});
    EXPECT_EQ(Tavrin::EncryptedPlayerPrefs::GetInt("_SELECTED_CHARACTER", -1), 0);
}

TEST_F(Player, StaysNewWhenWornUntilItsCollectionClearsTheMarks) {
    namespace Prefs = Tavrin::EncryptedPlayerPrefs;
    data().AddSnake(102);
    data().AddDeco(40303);
    data().AdoptWorn({{"snake", 102}});
    data().SetSelectedDeco(40303);
    EXPECT_EQ(data().GetSelectedSnake(), 102);
    EXPECT_EQ(data().GetNewSnakes(), std::vector{102});
    EXPECT_EQ(data().GetNewDecos(), std::vector{40303});
    EXPECT_EQ(Prefs::GetIntArray("_NEW_SNAKES", {}), std::vector{102});
    data().ClearNewSnakes();
    data().ClearNewDecos();
    EXPECT_TRUE(data().GetNewSnakes().empty());
    EXPECT_TRUE(data().GetNewDecos().empty());
    // The default differs from the expected answer, so a list that was removed instead of stored
    // empty would fail here.
    EXPECT_TRUE(Prefs::GetIntArray("_NEW_DECOS", {40303}).empty());
    EXPECT_EQ(data().GetSelectedDeco(), 40303);
}

TEST_F(Player, WearsWhatTheAccountWoreOnlyWhereItKeepsNoChoiceOfItsOwn) {
    data().SetSnakes({0, 101, 102});
    EXPECT_EQ(data().GetChosenSnake(), std::nullopt);
    data().AdoptWorn({{"snake", 130}});
    EXPECT_EQ(data().GetSelectedSnake(), 0) << "one that is not owned";
    // Each entry is judged by itself: a deco that is no number is passed over, while the owned
    // snake 101 beside it is worn.
    data().AdoptWorn({{"snake", 101}, {"deco", "garbage"}});
    EXPECT_EQ(data().GetSelectedSnake(), 101);
    EXPECT_EQ(data().GetChosenDeco(), std::nullopt);
    data().SetSelectedSnake(102);
    data().AdoptWorn({{"snake", 101}});
    EXPECT_EQ(data().GetChosenSnake(), 102);
    EXPECT_EQ(Tavrin::EncryptedPlayerPrefs::GetInt("_SELECTED_CHARACTER_CHOSEN", 0), 1);
}

TEST_F(Player, EarnsEachPrizeThatABestScorePasses) {
    data().ResetInGameData();
    // Prizes lie at 100, 200, 300 and so on, so 230 earns the first two; towards 1000 it is a
    // progress of 0.23.
    data().IncrScore(230);
    data().FlushInGameData(false);
    EXPECT_TRUE(data().isBestScore);
    EXPECT_EQ(Shown("SCORE_BEST"), 230);
    EXPECT_EQ(data().GetNewSnakes(), (std::vector{1, 2}));
    EXPECT_FLOAT_EQ(AchieveHelper::GetAchieveStatus(10).progress, 0.23f);

    // Each prize needs 100 more than the one before it, and the tenth is the last.
    for (auto [reached, next] : {std::pair{0, 100}, {2, 300}, {9, 1000}, {10, -1}}) {
        data().SetPrize(reached);
        EXPECT_EQ(AchieveHelper::GetScoreForNextPrize(), next) << reached;
    }
}

TEST_F(Player, KeepsTheBetterStageTimeAndNeverPointsPastTheLastStage) {
    data().SetStageTime(1, 40);
    data().SetStageTime(1, 42);
    EXPECT_FALSE(data().isBestTime);
    EXPECT_EQ(data().GetStageTime(1), 40);
    EXPECT_EQ(Shown<std::string>("TIME_NOW"), "42.00");

    data().SetClearStages({1, 2});
    EXPECT_EQ(data().GetLastPlayedStageId(), 3);
    // With all four stages cleared there is no fifth to go on to, so 5 is held to 4.
    data().SetClearStages({1, 2, 3, 4});
    data().SetLastPlayedStageId(5);
    EXPECT_EQ(data().GetLastPlayedStageId(), 4);
    data().SetClearStages({});
    EXPECT_EQ(data().GetLastPlayedStageId(), 1);
}

TEST_F(Player, IsSparedInterstitialsForAWhileAfterOneOrAfterTwoFailures) {
    const auto wait = [](int seconds) { Engine::WallClock::Advance(std::chrono::seconds(seconds)); };
    for (bool due : {false, false, true}) {
        data().IncrInterstitialCount();
        EXPECT_EQ(data().CanShowInterstitial(false), due);
    }
    data().IncrInterstitialFailureCount(true, 0);
    EXPECT_TRUE(data().CanShowInterstitial(false));
    // One failure changes nothing; the second begins a wait that still holds at 89 seconds and is
    // over at 90. Even then only the call with true says yes.
    data().IncrInterstitialFailureCount(true, 0);
    wait(89);
    EXPECT_FALSE(data().CanShowInterstitial(true));
    wait(1);
    EXPECT_TRUE(data().CanShowInterstitial(true));
    EXPECT_FALSE(data().CanShowInterstitial(false));
}

TEST_F(Player, HasAPictureOfEverythingToCollect) {
    EXPECT_EQ(SnakeColors::instance().ids().size(), 41u);
    for (int id : SnakeColors::instance().ids())
        EXPECT_TRUE(Engine::Sprites::Find(GameData::GetSnakeThumbnail(id, false))) << id;
    for (int id = 1; id <= 10; ++id)
        for (const std::string& name :
             {GameData::GetDecoSprite(id), GameData::GetDecoThumbnailSprite(40300 + id), GameData::GetPrizeSprite(id)})
            EXPECT_TRUE(Engine::Sprites::Find(name)) << name;
}

TEST_F(Player, ShowsAHatOnTheSnakeThatIsWorn) {
    const std::string onFirst = GameData::GetDecoThumbnailSprite(3);
    data().AddSnake(103);
    data().SetSelectedSnake(103);
    const std::string onChosen = GameData::GetDecoThumbnailSprite(3);
    EXPECT_NE(onChosen, onFirst);
    EXPECT_NE(Engine::Sprites::Find(onChosen), Engine::Sprites::Find(onFirst));
    EXPECT_TRUE(Engine::Sprites::Find(onChosen));
    for (const char* wrong : {"deco_003_on_", "deco_003_on_1x", "deco_003x"})
        EXPECT_FALSE(Engine::Sprites::Find(wrong)) << wrong;
}

TEST(StageTable, TakesTheLastLineOfAnIdAndSkipsWhatItCannotRead) {
    LogCapture log;
    // Only id 3 survives, with its spaces trimmed: the later of its two lines wins, and its time
    // is the fifth column, past an empty one. The entries without an id, without a name and with a
    // word for an id give no stage, and the last of them is also logged.
    const auto stages =
        StageTable::Parse("\r\nid,name\r\n3,Stage03\n 3 , Stage03b ,x,,12.5\r,NoId\n4,\nfive,Stage05\n");
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages.at(3).templateName, "Stage03b");
    EXPECT_EQ(stages.at(3).time, 12.5f);
    EXPECT_TRUE(log.Contains("five,Stage05"));
}

} // namespace

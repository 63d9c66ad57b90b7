/*
 * Loads the server's rules and compares their prizes, shop lists and stage count with the game's
 * own catalogs.
 */
#include <gmock/gmock.h>

#include "backend/data/Rules.h"
#include "game/model/GameData.h"
#include "game/model/catalog/SnakeColors.h"
#include "game/model/catalog/SnakeDecos.h"
#include "game/model/progress/AchieveHelper.h"
#include "tests/game/GameTest.h"

using ServerRules = GameTest;

// The two sides keep these facts in separate files, and a difference would show only far into the game.
TEST_F(ServerRules, AgreeWithTheGamesCatalogs) {
    const Backend::Rules rules = Backend::Rules::Load();
    AchieveHelper::Init();
    // Snake 0 is neither a prize nor on sale, so it is put in by hand.
    std::vector<int> snakes = {0};
    std::vector<int> decos;
    for (const Backend::Product& prize : rules.prizes) {
        snakes.push_back(prize.rewards.front().id);
        EXPECT_EQ(AchieveHelper::GetAchieveStatus(snakes.back()).total, prize.needs);
    }
    for (const Backend::Product& snake : rules.snakeShop) snakes.push_back(snake.rewards.front().id);
    for (const Backend::Product& deco : rules.decorations) decos.push_back(deco.rewards.front().id);

    // Order does not matter but number does: a snake both won and sold would be listed here twice.
    EXPECT_THAT(SnakeColors::instance().ids(), testing::UnorderedElementsAreArray(snakes));
    EXPECT_THAT(SnakeDecos::instance().ids(), testing::UnorderedElementsAreArray(decos));
    // The server may know more stages than the game, but not fewer.
    EXPECT_GE(rules.stages.count, GameData::instance().stageMax);
}

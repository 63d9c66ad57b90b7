/*
 * Plays a live endless run frame by frame and checks its scoring, food, obstacles, shield, ending
 * and pause. The fixture starts the run and counts each game event that it hears, while the tests
 * step in by dispatching events, spawning things or moving them onto the snake's head, then let
 * frames pass and compare the counts with the state of the run. The collision grid, the life of a
 * single food and the cadence of checks are tested without a run, the last two at several frame
 * rates.
 */
#include "framework/runtime/events/EventBusExtension.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/play/endless/Cadence.h"
#include "game/play/endless/Food.h"
#include "game/play/endless/GameMain.h"
#include "platform/assets/Templates.h"
#include "platform/base/Random.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "tests/game/play/EndlessRun.h"
#include "tests/support/Frames.h"

using Engine::Vec3;
using enum GameEventType;

namespace {

class Endless : public EndlessRun {
protected:
    void SetUp() override {
        // Stops here when no run has started, because the binding below dereferences it.
        ASSERT_NO_FATAL_FAILURE(EndlessRun::SetUp());
        Tavrin::EventBusSystem::EventBusExtension::BindUntilDestroy<GameEventType>(
            *run, [this](GameEventType event) { ++heard[event]; });
    }

    FoodGroup& food() { return run->cast().foodGroup; }
    ObstacleGroup& obstacles() { return run->cast().obstacleGroup; }

    /// Where the circling snake does not come. It has finished appearing.
    Obstacle& AddFarObstacle() {
        const size_t before = obstacles().obstacles().size();
        obstacles().Spawn();
        EXPECT_EQ(obstacles().obstacles().size(), before + 1);
        Obstacle& obstacle = *obstacles().obstacles().back();
        // Positions in the scene are a hundredth of those in play, so this is 300 units out.
        obstacle.object().SetLocalPosition({3, 0, 0});
        Frames::RunUntil([&] { return obstacle.isReady(); });
        return obstacle;
    }
    void PutOnHead(Engine::Component& thing) { thing.object().SetLocalPosition(run->snake()->headPosition() * 0.01f); }

    std::map<GameEventType, int> heard;
};

TEST(CollisionGrid, KeepsTheLeastDistanceThatEachFreeCellHasEverSeen) {
    CollisionGrid grid(900, 900, 22);
    const CollisionCells region = grid.GetCells(0, 0, 300);
    grid.UpdateDistance(region);
    // A cell that has not yet seen a taken one holds -1.
    EXPECT_EQ(region.front()->dist, -1);

    std::map<const CollisionCell*, float> expected;
    for (int round = 0; round < 4; ++round) {
        grid.ClearMarks(CellFlag::empty);
        const Engine::Vec2 at = Engine::Random::InsideUnitCircle() * 280.f;
        grid.SetMarks(at.x, at.y, 30, CellFlag::obstacle);
        grid.UpdateDistance(region);
        for (const CollisionCell* free : region)
            for (const CollisionCell* taken : region)
                if (!free->flags && taken->flags) {
                    const float squared = glm::dot(free->pos - taken->pos, free->pos - taken->pos);
                    expected[free] = expected.contains(free) ? std::min(expected[free], squared) : squared;
                }
        // Cells that this round has taken are checked too: they keep the least distance from the
        // rounds before.
        for (const auto& [cell, dist] : expected) ASSERT_EQ(cell->dist, dist) << cell->col << ", " << cell->row;
    }
}

TEST_F(Endless, ScoresAFoodByItsLevelAndAnnouncesABestOnce) {
    // The points are one more than the level up to level 4 and the level itself from 5 on, so 4
    // and 5 both give 5.
    for (int level = 1; const int points : {2, 3, 4, 5, 5, 6, 7, 8, 9, 10}) {
        const int before = GameData::instance().GetScore();
        Dispatch(HitFood, level++);
        EXPECT_EQ(GameData::instance().GetScore() - before, points);
    }
    EXPECT_EQ(heard[NewBestScore], 1);
    // No frame has run since the meals, so the wall has yet to move and only its target has grown.
    EXPECT_FLOAT_EQ(run->arena().radius(), 125);
    EXPECT_NEAR(run->arena().targetRadius(), 143.83, 0.01);
}

TEST_F(Endless, PlacesFoodInsideTheWallAndApart) {
    // The grids offer no free cell before they have seen the snake.
    Frames::Run(60);
    for (int i = 0; i < 100; ++i) food().Spawn();
    const auto& pieces = food().foods();
    EXPECT_GT(pieces.size(), 3u);
    EXPECT_LT(pieces.size(), 30u) << "a full arena takes no more";
    for (const auto& piece : pieces) {
        EXPECT_LT(std::hypot(piece->x(), piece->y()), 100);
        for (const auto& other : pieces)
            EXPECT_TRUE(other == piece || std::hypot(piece->x() - other->x(), piece->y() - other->y()) > 24);
    }
}

TEST_F(Endless, FoodLosesALevelAtATimeAndIsReplacedWhenItIsGone) {
    // An obstacle could end the run before the food has gone through its levels.
    GameSettings::instance().obstacleSpawnTick = 1'000'000;
    ASSERT_TRUE(Frames::RunUntil([&] { return !food().foods().empty(); }));
    const Engine::Ref<Food> first = food().foods().front();
    first->object().SetLocalPosition({1, 0, 0});
    std::vector<int> levels;
    // The reference turns false once the food is destroyed, which ends the loop. Frames of 0.3
    // seconds stay below the third of a second at which the frame loop cuts them, so they count in
    // full.
    for (; first; Frames::Run(1, 0.3)) {
        if (levels.empty() || levels.back() != first->itemCode()) levels.push_back(first->itemCode());
        ASSERT_LT(run->elapsed(), 60) << "long frames must not keep it from settling";
    }
    EXPECT_EQ(levels, (std::vector{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(Frames::RunUntil([&] { return food().foods().size() == 1; }, 2));
}

TEST_F(Endless, ItemsWaitForFiveMealsAndKeepThreeFoodsApart) {
    food().UpdateFoodCount(4);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(food().CalcItemType(), FoodType::Food);

    food().UpdateFoodCount(5);
    std::set<FoodType> seen;
    // Starting at -10 lets the very first draw be an item. A gap above 3 means three foods
    // between: after an item at draw 5 the next may come at 9 but not at 8.
    for (int i = 0, lastItem = -10; i < 2000; ++i) {
        const FoodType type = food().CalcItemType();
        seen.insert(type);
        if (type == FoodType::Food) continue;
        ASSERT_GT(i - std::exchange(lastItem, i), 3);
    }
    EXPECT_EQ(seen, (std::set{FoodType::Food, FoodType::Shield, FoodType::Speed}));
}

TEST_F(Endless, AnObstacleIsHarmlessWhileItAppearsAndBurstsOnAShield) {
    Frames::Run(10);
    obstacles().Spawn();
    const Engine::Ref<Obstacle> obstacle = obstacles().obstacles().at(0);
    PutOnHead(*obstacle);
    Frames::Run(10);
    EXPECT_EQ(heard[HitObstacle], 0);

    Dispatch(HitFood, ItemCode::SHIELD);
    ASSERT_TRUE(Frames::RunUntil([&] { return !obstacle; }, 10));
    EXPECT_EQ(heard[HitObstacle], 1);
    EXPECT_TRUE(run->isStarted());
    EXPECT_FALSE(run->snake()->hasShield());
}

TEST_F(Endless, AShieldStopsOneOfTwoObstaclesAndTheFoodBeneathIsNotCounted) {
    Frames::Run(10);
    Obstacle &first = AddFarObstacle(), &second = AddFarObstacle();
    ASSERT_TRUE(Frames::RunUntil([&] { return !food().foods().empty(); }));
    Dispatch(HitFood, ItemCode::SHIELD);
    // Taken after the shield, which itself arrives as a food event.
    const int eaten = run->foodHitCount();
    PutOnHead(first);
    PutOnHead(second);
    PutOnHead(*food().foods().front());
    // All three touch the head in the same frame: the first obstacle uses up the shield, the
    // second ends the run, and the food is no longer eaten.
    Frames::Run();
    EXPECT_FALSE(first.isReady());
    EXPECT_TRUE(second.isReady());
    EXPECT_EQ(run->foodHitCount(), eaten);
    EXPECT_EQ(heard[GameOver], 1);
}

TEST_F(Endless, ARunEndsOnceHoweverOftenItIsQuit) {
    // Twice before a frame has passed and once after, so neither the same frame nor a later one
    // may repeat the ending.
    run->OnDead();
    run->OnDead();
    Frames::Run();
    run->OnDead();
    Frames::Run();
    EXPECT_EQ(heard[E_Die], 1);
    EXPECT_EQ(heard[GameOver], 1);
}

TEST_F(Endless, TheSnakeStaysPutWhenTheWindowComesBackUnderThePauseDialog) {
    // Slow frames leave the snake with step time in hand.
    Frames::Run(20, 0.1);
    Engine::Application::SetPaused(true);
    Frames::Run();
    const Vec3 head = run->snake()->headPosition();
    Engine::Application::SetPaused(false);
    Frames::Run(60);
    // Compared exactly, because step time still in hand would move the head if it were spent now.
    EXPECT_EQ(run->snake()->headPosition(), head);
}

} // namespace

namespace {

using EndlessFood = GameTest;

/// Seconds from its placing until it is gone, and until it first shows its second level.
std::pair<double, double> LifeOfAFood(int rate) {
    Engine::SceneObject& object = Engine::SceneObject::Instantiate(Engine::Templates::Get("Endless/Food"));
    Food& food = *object.GetComponent<Food>();
    food.Init({}, FoodType::Food);
    const float frame = 1.f / float(rate);
    double life = 0, firstLevel = 0;
    for (; !food.isDead() && life < 100; life += frame) {
        food.Update_(frame);
        // Overwritten in each frame at level 10, so what remains is the end of the last such
        // frame.
        if (food.itemCode() == 10) firstLevel = life + frame;
    }
    object.DestroyNow();
    return {life, firstLevel};
}

} // namespace

// Each level lasts its time and each change of size its own in game time, so that a slow or a quick screen shifts the
// ten changes of a food's life by a few frames at most.
TEST_F(EndlessFood, LivesAsLongAtAnyFrameRate) {
    const auto [life, firstLevel] = LifeOfAFood(60);
    EXPECT_NEAR(firstLevel, 0.3 + GameSettings::instance().foodLifeTime, 0.1);
    for (const int rate : {30, 144, 240}) {
        const auto [lifeThere, firstLevelThere] = LifeOfAFood(rate);
        EXPECT_NEAR(firstLevelThere, firstLevel, 0.1) << rate << " Hz";
        EXPECT_NEAR(lifeThere, life, 0.1) << rate << " Hz";
    }
}

// Obstacles are tried for every few frames of a 60 Hz screen: a quicker screen must not bring more of them.
TEST(Cadence, ChecksAsOftenInGameTimeAtAnyFrameRate) {
    for (const int rate : {3, 30, 60, 144, 240}) {
        Cadence cadence;
        std::vector<int> frames;
        // At 60 Hz three frames last 0.05 seconds, so ten seconds hold 200 checks. At 3 Hz one
        // frame covers six or seven of them, hence several entries with the same frame number.
        for (int frame = 1; frame <= rate * 10; ++frame)
            for (int due = cadence.Due(1.f / float(rate), 3); due > 0; --due) frames.push_back(frame);
        // Within the checks of one frame, since the first frame holds only one.
        EXPECT_NEAR(double(frames.size()), 200, 1 + 20.0 / rate) << rate << " Hz";
        if (rate == 60) {
            // The first check falls due at once, not after three frames.
            EXPECT_EQ(std::vector(frames.begin(), frames.begin() + 4), (std::vector{1, 4, 7, 10}));
        }
    }
}

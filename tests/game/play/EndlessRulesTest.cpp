#include "game/play/snake/Bulges.h"
#include "tests/game/play/EndlessRun.h"

using Engine::Vec3;

namespace {

/// Fresh grids over a live run's arena and snake, which stand still while a test asks them.
class SpawnGrids : public EndlessRun {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EndlessRun::SetUp());
        Frames::Run(60);
    }

    std::unique_ptr<CollisionGroup> Grids() const {
        auto grids = std::make_unique<CollisionGroup>(run->arena(), *run->snake());
        grids->SetObstacleRadiusMax(40, true);
        return grids;
    }
    static CollisionCell CellAt(float x, float y) {
        CollisionCell cell;
        cell.pos = {x, y, 0};
        return cell;
    }
    static bool PlaceFood(CollisionGroup& grids, float x, float y) {
        FoodData food;
        food.radius = 12;
        return grids.SpawnFood(FAR, CellAt(x, y), food);
    }
    static bool PlaceObstacle(CollisionGroup& grids, float x, float y, float radius = 22) {
        Tavrin::CircleData circle(0, 0, radius);
        return grids.SpawnObstacle(FAR, CellAt(x, y), circle);
    }

    /// Squared; no cell is too far out.
    static constexpr float FAR = 1e9f;
    /// A cell centre away from where the snake runs. The grid is offset by half of 900, not of the 880 that it covers.
    static constexpr float X = 1 + 22 * 4, Y = 1 + 22 * 4;
};

TEST_F(SpawnGrids, OfferNoCandidateUntilTheyHaveSeenTheSnake) {
    const auto grids = Grids();
    EXPECT_TRUE(grids->GetEmptyCellsForFood().empty());
    EXPECT_TRUE(grids->GetEmptyCellsForObstacle().empty());

    grids->Update(0);
    const CollisionCells cells = grids->GetEmptyCellsForFood();
    ASSERT_FALSE(cells.empty());
    for (const CollisionCell* cell : cells) EXPECT_TRUE(cell->flags == CellFlag::empty && cell->dist > 200);
}

TEST_F(SpawnGrids, RefuseAFoodOnAnyTakenCellButLetAnObstacleShareTwo) {
    // A food takes its cell and the four beside it; so does an obstacle of the smallest size, on its own grid.
    struct Case {
        std::vector<Engine::Vec2> foods;
        Engine::Vec2 obstacle;
        bool placed;
    };
    const Case cases[] = {
        {{{0, 0}}, {44, 0}, true},
        {{{0, 0}}, {22, 22}, true},
        {{{0, 0}, {66, 22}}, {22, 22}, false},
        {{{0, 0}}, {0, 0}, false},
    };
    for (const Case& test : cases) {
        const auto grids = Grids();
        for (const Engine::Vec2& food : test.foods) ASSERT_TRUE(PlaceFood(*grids, X + food.x, Y + food.y));
        EXPECT_EQ(PlaceObstacle(*grids, X + test.obstacle.x, Y + test.obstacle.y), test.placed)
            << test.obstacle.x << ", " << test.obstacle.y;
    }

    // An obstacle marks the food grid three cells wide.
    const auto grids = Grids();
    ASSERT_TRUE(PlaceObstacle(*grids, X, Y));
    EXPECT_FALSE(PlaceFood(*grids, X + 44, Y));
    EXPECT_TRUE(PlaceFood(*grids, X + 66, Y));
    FoodData outside;
    EXPECT_FALSE(grids->SpawnFood(100 * 100, CellAt(X + 66, Y + 66), outside)) << "beyond the reach that it is given";
}

TEST_F(SpawnGrids, KeepObstaclesOnlyFromTheGroundJustBehindTheHead) {
    const Snake& snake = *run->snake();
    const float back = snake.trail().AngleBack(2);
    const Vec3 behind(std::cos(back), std::sin(back), 0);
    const std::pair<Vec3, bool> cases[] = {
        {snake.headPosition() + behind * 40.f, false},
        {snake.headPosition() + behind * 60.f, true},
        {snake.headPosition() - behind * 20.f, true},
    };
    for (auto [at, placed] : cases) {
        const auto grids = Grids();
        EXPECT_EQ(PlaceObstacle(*grids, at.x, at.y), placed) << at.x << ", " << at.y;
    }
}

using Swallowing = GameTest;

TEST_F(Swallowing, ShowsABulgeTwelveStepsAfterAMealAndKeepsTheFlanksOfTheOneBefore) {
    Bulges bulges;
    bulges.Start();
    bulges.Advance(20);
    bulges.Start();
    for (int step = 2; step < 12; ++step)
        for (float scale : bulges.Advance(20)) ASSERT_EQ(scale, 1) << step;

    const std::vector<float> first = bulges.Advance(20);
    EXPECT_EQ(first.size(), 30u);
    const float peak = 1.32f, near = peak * 0.92f, far = near * 0.92f, farthest = far * 0.92f;
    EXPECT_EQ(std::vector(first.begin(), first.begin() + 5), (std::vector<float>{peak, near, far, farthest, 1}));

    // The newer bulge, at the head, stops where the older one's flank is already raised.
    const std::vector<float> both = bulges.Advance(20);
    EXPECT_EQ(std::vector(both.begin(), both.begin() + 8),
              (std::vector<float>{peak, far, near, peak, near, far, farthest, 1}));
}

} // namespace

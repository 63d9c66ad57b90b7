/*
 * Drives the snake figures directly and checks where the head, the trail and the circle's centre
 * end up. Step calls Move with BASE_STEP, so its tests work with exact numbers of steps, while the
 * frame rate tests go through Update, which decides when to call Move. Recipe gives each snake a
 * fresh canvas object.
 */
#include "game/play/snake/PlayerSnake.h"
#include "game/play/stage/SnakeT2.h"
#include "platform/assets/Templates.h"
#include "tests/game/GameTest.h"

using Engine::Vec3;

namespace {

class Snakes : public GameTest {
protected:
    static SnakeRecipe Recipe() {
        return {Engine::SceneObject::Create("canvas"), Engine::Templates::Get("Game/SnakeHeadT2"),
                Engine::Templates::Get("Game/SnakeBody")};
    }
    static void Step(SnakeFigure& snake, int steps) {
        for (int i = 0; i < steps; ++i) snake.Move(SnakeTrail::BASE_STEP);
    }
};

TEST_F(Snakes, TurnOntoTheTangentCircleWithoutAJump) {
    Snake snake(Recipe());
    Step(snake, 1);
    EXPECT_EQ(snake.bodyPositions().size(), 3u);
    Step(snake, 60);
    const Vec3 head = snake.headPosition();
    const float angle = snake.angle();
    snake.Turn();
    Step(snake, 1);
    // The first circle has radius 37 about the origin and the tangent one touches it at the head,
    // so the new centre is 2 * 37 = 74 away.
    EXPECT_NEAR(glm::length(snake.centerPosition()), 74, 1e-3);
    EXPECT_NEAR(glm::distance(snake.headPosition(), head), 68 * 0.016, 1e-2);
    EXPECT_NEAR(snake.angle(), angle, 1e-2);
    EXPECT_FALSE(snake.trail().clockwise());
}

TEST_F(Snakes, GrowElevenStepsAfterAMealByItsLevel) {
    Snake snake(Recipe());
    Step(snake, 60);
    EXPECT_EQ(snake.trail().length(), 47);
    snake.Grow(1, false);
    snake.Grow(10, false);
    Step(snake, 10);
    EXPECT_EQ(snake.trail().length(), 47);
    Step(snake, 20);
    EXPECT_EQ(snake.trail().length(), 51);
}

TEST_F(Snakes, BiteThemselvesOnlyWhenLongEnoughToCloseTheCircle) {
    for (auto [foods, bites] : {std::pair{35, false}, {40, true}}) {
        SnakeT2 snake(Recipe());
        snake.Grow(4 * foods, true);
        // A lap takes 2 * pi * 37 / 1.088, about 214 steps, so 400 steps leave time for the trail
        // to grow out and to meet itself if it can.
        Step(snake, 400);
        EXPECT_EQ(snake.trail().TouchesItself(snake.size() + 1), bites) << foods;
    }
}

TEST_F(Snakes, KeepTheirSpeedInAStageAtAnyFrameRate) {
    for (int rate : {30, 60, 144}) {
        SnakeT2 snake(Recipe());
        for (int frame = 0; frame < rate; ++frame) snake.Update(1.f / float(rate));
        // 62 steps of 0.016 s at 68/37 radians a second, clockwise from the bottom of the circle.
        const float angle = 1.5f * Engine::PI - 62 * 0.016f * 68 / 37;
        // One step moves the head about 3.9 at this scale, so a tolerance of 0.1 catches a single
        // step lost or gained.
        EXPECT_LT(glm::distance(snake.headPosition(), Vec3(std::cos(angle), std::sin(angle), 0) * 133.2f), 0.1f)
            << rate;
    }
}

TEST_F(Snakes, StepAtMostOncePerFrameAndNeverRaceAfterSlowFrames) {
    struct CountedSnake : Snake {
        using Snake::Snake;
        void Move(float stepTime) override {
            ++steps;
            Snake::Move(stepTime);
        }
        int steps = 0;
    };
    CountedSnake snake(Recipe());
    const auto run = [&](int rate, int seconds) {
        snake.steps = 0;
        for (int frame = 0; frame < rate * seconds; ++frame) snake.Update(1.f / float(rate));
        return snake.steps;
    };
    // Ten seconds would be worth 625 steps, but 300 frames give 300. The next run follows
    // directly, so steps still owed from here would push it over its limit of 64.
    EXPECT_EQ(run(30, 10), 300);
    // A step is 0.016 s, so a quick display sees about 62.5 steps a second, and at most one more after slow frames.
    EXPECT_LE(run(144, 1), 64);
    EXPECT_GE(run(144, 1), 62);
}

} // namespace

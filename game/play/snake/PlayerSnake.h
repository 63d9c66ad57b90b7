#pragma once

#include "game/play/snake/SnakeFigure.h"

/// A snake that the player steers. It speeds up, carries a shield, logs its turns and can bite itself.
/// It lives in an object named "Snake" under the recipe's parent.
class PlayerSnake : public SnakeFigure {
public:
    PlayerSnake(const SnakeRecipe& recipe, const SnakeBuild& build);

    void Move(float stepTime) override;
    void Turn() override;
    /// Dispatches `HitSelf` when the head touches the body.
    virtual void CheckHit();

    /// The speed follows the number of foods eaten.
    void UpdateFoodCount(int amount);
    /// What the speed item leaves of the speed: it takes back a share of what was gained.
    static constexpr float SPEED_ITEM_SCALE = 0.91f;

    void IncrSpeedScale() { speedScale *= SPEED_ITEM_SCALE; }
    /// The shield is on or off; it does not add up.
    void IncrShield(int amount) { head().ToggleShield(amount > 0); }
    bool hasShield() const { return head().hasShield(); }

    Engine::SceneObject& root() const { return *head().object().parent(); }
    /// The sector behind the head, from 1 to 4 counter-clockwise from the right.
    int quadrant() const { return QuadrantOf(trail().AngleBack(2)); }
    static int QuadrantOf(float radians);

protected:
    /// Both are never less than at the start.
    float Hastened(float deltaTime) const { return std::max(deltaTime, speedScale * speedFactor * deltaTime); }
    float stepTime() const { return Hastened(SnakeTrail::BASE_STEP); }

private:
    float speedFactor = 1;
    float speedScale = 1;
};

/// The snake of the endless mode.
class Snake : public PlayerSnake {
public:
    explicit Snake(const SnakeRecipe& recipe) : PlayerSnake(recipe, SnakeBuild::Endless()) {}

    /// At most one step, so a slow machine slows the snake and never carries it through something.
    void Update(float deltaTime) { StepAtMostOnce(Hastened(deltaTime), stepTime()); }
};

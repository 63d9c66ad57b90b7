/*
 * Adds the player's concerns to a snake figure: after each step it publishes the head position in
 * Game, each turn is logged with the centre it now runs round, and touching its own body raises an
 * event.
 */
#include "game/play/snake/PlayerSnake.h"

#include "game/model/Game.h"
#include "game/model/GameSettings.h"
#include "game/model/logs/PlayLog.h"
#include "game/play/GameEventType.h"
#include "game/server/PlayState.h"

namespace {

SnakeRecipe InOwnRoot(const SnakeRecipe& recipe) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Snake", &recipe.parent);
    return {root, recipe.headTemplate, recipe.bodyTemplate, recipe.snakeId, recipe.decoId, recipe.center};
}

} // namespace

PlayerSnake::PlayerSnake(const SnakeRecipe& recipe, const SnakeBuild& build) : SnakeFigure(InOwnRoot(recipe), build) {}

void PlayerSnake::Move(float stepTime) {
    SnakeFigure::Move(stepTime);
    Game::snakeHeadPosition = headPosition();
}

void PlayerSnake::Turn() {
    SnakeFigure::Turn();
    GameService::PLAY_LOG().AddTurn(centerPosition(), trail().clockwise());
}

void PlayerSnake::CheckHit() {
    if (trail().TouchesItself(size() + 1)) Dispatch(GameEventType::HitSelf);
}

void PlayerSnake::UpdateFoodCount(int amount) {
    const GameSettings& settings = GameSettings::instance();
    // At 0 foods the exponential gives back maxSpeedFactor - 1, so the factor starts at 1; with a
    // positive parameter it then nears the maximum. The logarithm needs that maximum above 1.
    const float headroom = std::log(settings.maxSpeedFactor - 1);
    speedFactor = settings.maxSpeedFactor - std::exp(headroom - settings.speedIncreaseParam * float(amount));
}

int PlayerSnake::QuadrantOf(float radians) {
    // Adding 360 lifts the negative angles of atan2: -90 becomes 270, and 270 / 90 + 1 is sector
    // 4.
    return Engine::FloorToInt(std::fmod(radians * Engine::RAD_TO_DEG + 360, 360.f) / 90) + 1;
}

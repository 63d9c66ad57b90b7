/*
 * Finds room for food and obstacles and keeps the ground they take marked. A spawner asks for free
 * cells and tries them with SpawnFood or SpawnObstacle, which mark both the field and the obstacle
 * grid, so that each search takes account of the other kind. Update marks the snake in a grid of
 * its own, and that is merged when cells are asked for. There are no cells to offer until
 * FindCells has run, through SetObstacleRadiusMax or Resize.
 */
#include "game/play/endless/CollisionGroup.h"

#include "framework/core/collections/ListExtension.h"
#include "framework/core/math/MathUtil.h"
#include "game/model/Constants.h"
#include "game/model/GameSettings.h"
#include "game/play/endless/Field.h"
#include "game/play/endless/Food.h"
#include "game/play/obstacles/ObstacleCreature.h"
#include "game/play/snake/PlayerSnake.h"

using Engine::Vec3;

namespace {

/// Body points are about a pixel apart, so every so many of them still cover the body.
constexpr size_t BODY_POINT_STRIDE = 11;
constexpr int CELLS_AN_OBSTACLE_MAY_SHARE = 2;

const GameSettings& Tuning() {
    return GameSettings::instance();
}

// The three grids are all built here, since merging needs equal columns and rows.
CollisionGrid ArenaGrid() {
    return {Constants::VIEW_SIZE, Constants::VIEW_SIZE, Tuning().collisionCellSize};
}

bool IsTaken(const CollisionCell* cell) {
    return cell->flags != CellFlag::empty;
}

// Works on a copy of the list, so the group's own stays whole and in order. The limit is compared
// with dist, which is squared: with 10 pixel cells and a limit of 100, a cell beside a taken one
// (100) is dropped and a diagonal one (200) stays.
CollisionCells ShuffledFreeCells(CollisionCells cells, float distanceMin) {
    std::erase_if(cells, [&](const CollisionCell* cell) {
        return IsTaken(cell) || (distanceMin > 0 && cell->dist <= distanceMin);
    });
    Tavrin::ListExtension::Shuffle(cells);
    return cells;
}

} // namespace

CollisionGroup::CollisionGroup(const Field& arena, const Snake& player)
    : field(arena),
      snake(player),
      fieldCollisionGrid(ArenaGrid()),
      obstacleCollisionGrid(ArenaGrid()),
      snakeCollisionGrid(ArenaGrid()) {}

void CollisionGroup::SetObstacleRadiusMax(float radius, bool findCells) {
    // Must be stored first, as FindCells reads it.
    obstacleRadiusMax = radius;
    if (findCells) FindCells(field->radius());
}

void CollisionGroup::Resize() {
    FindCells(field->targetRadius() + 2);
    // The next Update counts this down to -1 and so marks the snake at once, over the new cells.
    snakeCollisionGridUpdateTick = 0;
}

void CollisionGroup::FindCells(float fieldRadius) {
    const float reach = obstacleRadiusMax + fieldRadius + Tuning().collisionGridRadiusAdd;
    fieldCells = fieldCollisionGrid.GetCells(0, 0, reach);
    obstacleCells = obstacleCollisionGrid.GetCells(0, 0, reach);
    snakeCells = snakeCollisionGrid.GetCells(0, 0, fieldRadius);
}

void CollisionGroup::SetDirty() {
    fieldCollisionGrid.SetDirty();
    obstacleCollisionGrid.SetDirty();
}

void CollisionGroup::Update(float) {
    ++tick;
    // With a setting of 3, the snake is marked on the first frame and on every third after it. The
    // tick moves on each frame regardless, so the other grids can merge afresh.
    if (--snakeCollisionGridUpdateTick > 0) return;
    snakeCollisionGridUpdateTick = Tuning().snakeCollisionGridUpdateTick;
    MarkSnake();
}

void CollisionGroup::MarkSnake() {
    const auto mark = [&, &tuning = Tuning()](Vec3 point) {
        snakeCollisionGrid.SetMarks(point.x, point.y, tuning.snakeRadius, CellFlag::snake,
                                    tuning.snakeCollisionRadiusScale);
    };
    for (CollisionCell* cell : snakeCells) cell->flags = CellFlag::empty;
    const std::vector<Vec3>& body = snake.bodyPositions();
    for (size_t i = 0; i < body.size(); i += BODY_POINT_STRIDE) mark(body[i]);
    mark(snake.headPosition());
}

CollisionCells CollisionGroup::GetEmptyCellsForFood() {
    // Returns early when asked again in the same tick. That is enough, because a spawn in between
    // has updated marks and distances itself.
    fieldCollisionGrid.Update(fieldCells, snakeCells, CellFlag::snake, tick);
    return ShuffledFreeCells(fieldCells, Tuning().foodCollisionDistanceMin);
}

CollisionCells CollisionGroup::GetEmptyCellsForObstacle() {
    fieldCollisionGrid.Update(fieldCells, snakeCells, CellFlag::snake, tick);
    obstacleCollisionGrid.Update(obstacleCells, snakeCells, CellFlag::snake, tick);
    return ShuffledFreeCells(obstacleCells, Tuning().obstacleCollisionDistanceMin);
}

bool CollisionGroup::SpawnFood(float availableFieldSize, const CollisionCell& targetCell, FoodData& food) {
    if (glm::dot(targetCell.pos, targetCell.pos) > availableFieldSize) return false;
    food.x = targetCell.pos.x;
    food.y = targetCell.pos.y;
    const float scale = Tuning().foodCollisionRadiusScale;
    // The position is already overwritten by now, so after a refusal here the food holds that of
    // the rejected cell.
    CollisionCells ground = fieldCollisionGrid.GetCells(food.x, food.y, food.radius, scale);
    if (std::ranges::any_of(ground, IsTaken)) return false;

    food.cells = std::move(ground);
    for (CollisionGrid* grid : {&fieldCollisionGrid, &obstacleCollisionGrid})
        grid->SetMarks(food.x, food.y, food.radius, CellFlag::food, scale);
    UpdateDistances();
    return true;
}

bool CollisionGroup::SpawnObstacle(float availableFieldSize, const CollisionCell& targetCell,
                                   Tavrin::ICircleData& circle) {
    if (glm::dot(targetCell.pos, targetCell.pos) > availableFieldSize || IsBehindHead(targetCell, circle.radius))
        return false;
    circle.x = targetCell.pos.x;
    circle.y = targetCell.pos.y;
    const CollisionCells ground =
        obstacleCollisionGrid.GetCells(circle.x, circle.y, circle.radius, Tuning().obstacleCollisionRadiusScale);
    // An obstacle may overlap up to two taken cells, while a food is refused by a single one.
    if (std::ranges::count_if(ground, IsTaken) > CELLS_AN_OBSTACLE_MAY_SHARE) return false;

    for (CollisionCell* cell : ground) cell->flags |= CellFlag::obstacle;
    fieldCollisionGrid.SetMarks(circle.x, circle.y, circle.radius, CellFlag::obstacle);
    UpdateDistances();
    return true;
}

// True when the cell, seen from the head, lies in the quadrant that the snake reports and is also
// near. With radii of 20, 30 and 10, near means less than 60 pixels.
bool CollisionGroup::IsBehindHead(const CollisionCell& cell, float radius) const {
    const Vec3 offset = cell.pos - snake.headPosition();
    return PlayerSnake::QuadrantOf(std::atan2(offset.y, offset.x)) == snake.quadrant() &&
           glm::length(offset) < radius + Tuning().obstacleSnakeSpanRadius + Tuning().snakeRadius;
}

void CollisionGroup::UpdateDistances() {
    fieldCollisionGrid.UpdateDistance(fieldCells);
    obstacleCollisionGrid.UpdateDistance(obstacleCells);
}

void CollisionGroup::RemoveFood(const Food& food) {
    for (CollisionCell* cell : food.cells()) cell->flags &= ~CellFlag::food;
    // This grid has no cell list for the food, so a circle is cleared, widened because Jitter may
    // have moved the food off the point where it was marked.
    obstacleCollisionGrid.UnsetMarks(food.x(), food.y(), Tuning().foodRadius + Tuning().foodSpawnJitterSize,
                                     CellFlag::food);
}

void CollisionGroup::RemoveObstacle(const ObstacleCreature& obstacle) {
    for (CollisionGrid* grid : {&fieldCollisionGrid, &obstacleCollisionGrid})
        grid->UnsetMarks(obstacle.x(), obstacle.y(), obstacle.radius() + Tuning().obstacleSpawnJitterSize,
                         CellFlag::obstacle);
}

void CollisionGroup::Jitter(Tavrin::ICircleData& circle, float size) {
    // With a size of 10 and a random value of 0.25, the shift is 5 - 2.5 = 2.5 pixels.
    circle.x += size / 2 - Tavrin::MathUtil::Random() * size;
    circle.y += size / 2 - Tavrin::MathUtil::Random() * size;
}

#pragma once

#include "framework/core/geometry/CircleData.h"
#include "game/play/endless/CollisionGrid.h"
#include "platform/scene/SceneObject.h"

class Field;
class Food;
class ObstacleCreature;
class Snake;

/// A food that is about to be placed, and the cells that it will take.
struct FoodData : Tavrin::ICircleData {
    CollisionCells cells;
};

/// The three grids of an endless run, which tell the spawners where there is room: one for food, one for obstacles,
/// and one of the snake's body that the other two copy when they are asked.
class CollisionGroup {
public:
    CollisionGroup(const Field& field, const Snake& snake);

    /// Obstacles may overhang the wall by this much. `findCells` sets the region in which to look from the arena as it
    /// is.
    void SetObstacleRadiusMax(float radius, bool findCells);
    /// Widens that region to where the arena is growing.
    void Resize();
    /// Something has gone, so the next question within this frame must look again.
    void SetDirty();
    /// Once a frame, after the snake has moved.
    void Update(float deltaTime);

    /// The free cells, shuffled.
    CollisionCells GetEmptyCellsForFood();
    CollisionCells GetEmptyCellsForObstacle();
    /// If the thing fits on the cell, these move it there and mark its ground. `availableFieldSize` is the square of
    /// the farthest that it may lie from the centre.
    bool SpawnFood(float availableFieldSize, const CollisionCell& targetCell, FoodData& foodData);
    bool SpawnObstacle(float availableFieldSize, const CollisionCell& targetCell, Tavrin::ICircleData& circle);
    void RemoveFood(const Food& food);
    void RemoveObstacle(const ObstacleCreature& obstacle);

    /// Moves a placed thing off its cell's centre, within a square of that side.
    static void Jitter(Tavrin::ICircleData& circle, float size);

private:
    void FindCells(float fieldRadius);
    void MarkSnake();
    void UpdateDistances();
    bool IsBehindHead(const CollisionCell& cell, float radius) const;

    Engine::Ref<const Field> field;
    const Snake& snake;
    CollisionGrid fieldCollisionGrid, obstacleCollisionGrid, snakeCollisionGrid;
    /// The part of each grid that is in play.
    CollisionCells fieldCells, obstacleCells, snakeCells;
    int tick = 0;
    /// Frames until the snake is marked again.
    int snakeCollisionGridUpdateTick = 0;
    float obstacleRadiusMax = 0;
};

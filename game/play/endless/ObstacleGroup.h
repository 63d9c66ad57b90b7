#pragma once

#include <vector>

#include "game/play/endless/Cadence.h"
#include "game/play/endless/CollisionGroup.h"
#include "game/play/obstacles/ObstacleCreature.h"

/// The obstacle of the endless mode. Its group drives it.
class Obstacle : public ObstacleCreature {
public:
    Obstacle() : ObstacleCreature(228.f / 270) {}
};

/// The obstacles of an endless run. They come at random, sooner and larger the more the snake has eaten.
class ObstacleGroup {
public:
    ObstacleGroup(Engine::SceneObject& canvas, const Engine::SceneObject& obstacleTemplate, const Field& field,
                  CollisionGroup& collisions, const Snake& snake);

    void Update(float deltaTime);
    void UpdateFoodCount(int amount);
    /// Dispatches `HitObstacle` for each one that the head touches. A shield bursts it first.
    void CheckHit(Engine::Vec3 head);
    /// Places one, if there is room.
    void Spawn();

    float obstacleRadiusMax() const { return RadiusOf(radiusCount - 1); }
    /// Oldest first.
    const std::vector<Engine::Ref<Obstacle>>& obstacles() const { return creatures; }

private:
    static float RadiusOf(int step);
    /// Places one, now and then, once the last attempt is long enough ago.
    void CheckSpawn();
    void Remove(size_t index);

    Engine::Ref<Engine::SceneObject> canvas;
    Engine::Ref<const Engine::SceneObject> obstacleTemplate;
    Engine::Ref<const Field> field;
    CollisionGroup& collisions;
    const Snake& snake;
    std::vector<Engine::Ref<Obstacle>> creatures;
    /// How many sizes there are to choose from.
    int radiusCount;
    /// No attempt comes sooner than this after the last.
    float obstacleSpawnCheckDuration;
    /// The wait after which a check is sure to lead to an attempt.
    float obstacleSpawnTimeProb;
    float sinceLastAttempt = 0;
    Cadence checks;
};

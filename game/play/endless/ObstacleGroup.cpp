/*
 * Spawns obstacles at random intervals, ages them and tests them against the head. Each call of
 * `UpdateFoodCount` widens the choice of sizes and shortens both waits, which are copied from the
 * settings so that they can shrink during one run. An obstacle that is hit under a shield only
 * starts to die; `Update` removes it from the grids and the list once it reports itself dead.
 */
#include "game/play/endless/ObstacleGroup.h"

#include "framework/core/math/MathUtil.h"
#include "game/model/GameSettings.h"
#include "game/model/logs/PlayLog.h"
#include "game/play/GameEventType.h"
#include "game/play/endless/Field.h"
#include "game/play/snake/PlayerSnake.h"
#include "game/server/PlayState.h"
#include "platform/base/Random.h"

using Engine::SceneObject;

ObstacleGroup::ObstacleGroup(SceneObject& parent, const SceneObject& original, const Field& arena,
                             CollisionGroup& grids, const Snake& player)
    : canvas(parent),
      obstacleTemplate(original),
      field(arena),
      collisions(grids),
      snake(player),
      radiusCount(GameSettings::instance().obstacleRadiusLevel),
      obstacleSpawnCheckDuration(GameSettings::instance().obstacleSpawnCheckDuration),
      obstacleSpawnTimeProb(GameSettings::instance().obstacleSpawnTimeProb) {}

// Steps count from 0. With a base of 20, an increment of 5 and three sizes, the radii are 20, 25
// and 30, and 30 is `obstacleRadiusMax`.
float ObstacleGroup::RadiusOf(int step) {
    return GameSettings::instance().obstacleRadiusBase + GameSettings::instance().obstacleRadiusIncr * float(step);
}

void ObstacleGroup::UpdateFoodCount(int amount) {
    const GameSettings& settings = GameSettings::instance();
    // Whole division: with 3 sizes at first and one more for every 5 foods, 12 foods give 3 + 2 =
    // 5.
    radiusCount = settings.obstacleRadiusLevel + amount / settings.obstacleRadiusLevelCond;
    collisions.SetObstacleRadiusMax(obstacleRadiusMax(), false);
    collisions.Resize();
    // The cut compounds with each call and doesn't look at the amount, so this must run once per
    // food. A share of 0.1 takes 4 seconds to 3.6 and then to 3.24.
    const auto shorten = [](float& seconds, float share) { seconds = std::max(0.f, seconds - seconds * share); };
    shorten(obstacleSpawnCheckDuration, settings.obstacleSpawnCheckDurationDecr);
    shorten(obstacleSpawnTimeProb, settings.obstacleSpawnTimeProbDecr);
}

void ObstacleGroup::Update(float deltaTime) {
    sinceLastAttempt += deltaTime;
    for (size_t i = creatures.size(); i-- > 0;) {
        creatures[i]->Update_(deltaTime);
        if (creatures[i]->isDead()) Remove(i);
    }

    for (int due = checks.Due(deltaTime, GameSettings::instance().obstacleSpawnTick); due > 0; --due) CheckSpawn();
}

void ObstacleGroup::CheckSpawn() {
    if (sinceLastAttempt < obstacleSpawnCheckDuration) return;
    // The chance grows with the wait. If a check is sure after 10 seconds, one made after 4 passes
    // for rolls below 0.4.
    if (sinceLastAttempt <= Tavrin::MathUtil::Random() * obstacleSpawnTimeProb) return;
    Spawn();
    // Reset even when `Spawn` found no room, so a full arena waits as long as after a success.
    sinceLastAttempt = 0;
}

void ObstacleGroup::Spawn() {
    const GameSettings& settings = GameSettings::instance();
    Tavrin::CircleData circle(0, 0, RadiusOf(Engine::Random::Range(0, radiusCount)));
    // It may overhang the wall, which will move out past it.
    const float reach = obstacleRadiusMax() + field->radius() + settings.collisionGridRadiusAdd - circle.radius;
    // For an arena radius of 300, a largest obstacle of 30, a grid margin of 10 and a circle of
    // 20, the middle may lie up to 320 out.
    const auto fits = [&](const CollisionCell* cell) { return collisions.SpawnObstacle(reach * reach, *cell, circle); };
    if (std::ranges::none_of(collisions.GetEmptyCellsForObstacle(), fits)) return;
    CollisionGroup::Jitter(circle, settings.obstacleSpawnJitterSize);

    Obstacle& obstacle = *SceneObject::Instantiate(*obstacleTemplate, &*canvas).GetComponent<Obstacle>();
    obstacle.Init(circle);
    creatures.emplace_back(obstacle);
    GameService::PLAY_LOG().AddSpawnObstacle(obstacle.position());
}

void ObstacleGroup::CheckHit(Engine::Vec3 head) {
    const float snakeRadius = GameSettings::instance().snakeRadius;
    // The event is handled while this loop runs, so a handler must not add or remove obstacles.
    for (const Engine::Ref<Obstacle>& obstacle : creatures) {
        if (!obstacle->isReady() || !CollisionGrid::IntersectCircleCircle(head.x, head.y, snakeRadius, obstacle->x(),
                                                                          obstacle->y(), obstacle->radius()))
            continue;
        // This comes before the event, whose handler spends the shield. Afterwards the last shield
        // would be gone and the obstacle would stay, to hit again on the next frame.
        if (snake.hasShield()) obstacle->Die();
        Dispatch(GameEventType::HitObstacle);
    }
}

void ObstacleGroup::Remove(size_t index) {
    // The grids need the obstacle while it still exists, so it is disposed of after this.
    collisions.RemoveObstacle(*creatures[index]);
    collisions.SetDirty();
    creatures[index]->Dispose();
    creatures.erase(creatures.begin() + std::ptrdiff_t(index));
}

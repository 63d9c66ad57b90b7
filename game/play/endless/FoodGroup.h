#pragma once

#include <vector>

#include "game/play/endless/Food.h"

/// The foods and items of an endless run: when and where the next one comes, which it is, and whether one was eaten.
class FoodGroup {
public:
    using Templates = std::vector<Engine::Ref<Engine::SceneObject>>;

    /// One template for each `FoodType`.
    FoodGroup(Engine::SceneObject& canvas, Templates foodTemplates, const Field& field, CollisionGroup& collisions);

    void Update(float deltaTime);
    /// Dispatches `HitFood` for each piece that the head touches, and takes it away.
    void CheckHit(Engine::Vec3 head);
    void UpdateFoodCount(int amount) { foodHitCount = amount; }
    /// Places one of the pieces that are owed, if there is room.
    void Spawn();
    /// Draws what the next piece is. Items come only after the first meals, and never close together.
    FoodType CalcItemType();

    /// Oldest first.
    const std::vector<Engine::Ref<Food>>& foods() const { return pieces; }

private:
    void Remove(size_t index);

    Engine::Ref<Engine::SceneObject> canvas;
    Templates foodTemplates;
    Engine::Ref<const Field> field;
    CollisionGroup& collisions;
    std::vector<Engine::Ref<Food>> pieces;
    int foodHitCount = 0;
    /// Pieces that the arena is owed.
    int neededFood = 1;
    /// Plain foods that must come before the next item.
    int itemSpawnLimit = 0;
    /// Frames until the next check; and the wait, which loses only the time of the frames that check.
    int foodSpawnTick = 0;
    float foodSpawnDelay = 0;
};

#pragma once

#include "game/play/endless/CollisionGroup.h"

namespace Engine {
class SpriteRenderer;
}

/// In the order of the arena's food templates. The endless mode places only the first three.
enum class FoodType { Food, Shield, Speed, BigFood, Magnet };

/// A food or an item of the endless mode. It grows in, loses a level every few seconds, shrinking as it does, and
/// vanishes after the last.
class Food : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(const FoodData& data, FoodType type);
    void Update_(float deltaTime);
    /// Draws it so many gameplay pixels wide.
    void SetSize(float size);
    /// Leaves the effect of being eaten where it lies.
    void Sparkle();
    void Dispose() { object().DestroyNow(); }

    /// What eating it sends with `HitFood`.
    int itemCode() const { return type == FoodType::Food ? level : -int(type); }
    bool isDead() const { return level <= 0; }
    const CollisionCells& cells() const { return ground; }
    Engine::Vec3 position() const { return object().localPosition(); }
    /// In gameplay pixels.
    float x() const;
    float y() const;

private:
    /// Answers true on arriving.
    bool EaseRadiusTo(float target, float share);

    Engine::Ref<Engine::SpriteRenderer> sprBody;
    Engine::Ref<Engine::SceneObject> effect;
    FoodType type = FoodType::Food;
    CollisionCells ground;
    float radius = 0;
    /// Seconds left at this level.
    float lifeTime = 0;
    int level = 0;
    bool isSpawned = false;
    /// Shrinking to the size of its new level.
    bool isDec = false;
};

#pragma once

#include "game/play/obstacles/ObstacleCreature.h"

namespace Engine {
class Collider;
}

/// The obstacle of a stage. It sets itself up where the template puts it, and collides only while it is alive.
class ObstacleT2 : public ObstacleCreature {
public:
    static constexpr float RADIUS = 96.2712f;

    ObstacleT2() : ObstacleCreature(270.f / 228) {}
    void Describe(Engine::Fields& fields) override;

    void ToggleCollider();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLifeChanged() override { ToggleCollider(); }
    Engine::Vec3 OffsetToSnake() const override;

private:
    Engine::Ref<Engine::Collider> collider2D;
};

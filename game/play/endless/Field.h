#pragma once

#include "platform/scene/SceneObject.h"

namespace Engine {
class SpriteRenderer;
}

/// The round arena of the endless mode. It keeps its size on the screen and grows in gameplay pixels as the snake eats,
/// so everything below its object seems to shrink.
class Field : public Engine::Component {
public:
    /// How far the snake's edge may pass the wall before it hits it.
    static constexpr float WALL_SLACK = 1;

    void Describe(Engine::Fields& fields) override;

    void Init();
    /// Sets the zoom that it eases towards.
    void UpdateFoodCount(int amount);
    void Update_(float deltaTime);
    /// Dispatches `HitField` when the head touches the wall.
    void CheckHit(Engine::Vec3 head) const;
    /// Follows the zoom, and the interface's scale in a window of this shape.
    void Fit();

    /// In gameplay pixels.
    float radius() const;
    float targetRadius() const;

private:
    /// The well. It is scaled against the zoom, and so are its children.
    Engine::Ref<Engine::SpriteRenderer> bg;
    float scale = 1;
    float targetScale = 1;
};

#pragma once

#include "platform/render/components/Renderer.h"

class ToggleBehaviour;
namespace Engine {
class Collider;
class SpriteRenderer;
} // namespace Engine

/// Dims a trigger's pad while it cannot be touched, and rings when it has been.
class PadLight : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnLateFrame() override;

    Engine::Ref<Engine::Collider> collider2D;
    Engine::Ref<Engine::SceneObject> lit;
    bool wasTouchable = false;
};

/// A ring that empties as a `ToggleBehaviour` counts down.
class TimerDial : public Engine::Renderer {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void DrawShapes(Engine::DrawList& list, Engine::Color tint) override;

private:
    Engine::Ref<ToggleBehaviour> timer;
    float radius = 0.5f;
    float width = 0.2f;
    Engine::Color color;
};

/// Leaves an effect and a sound behind when its object is taken out of a running stage.
class Farewell : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnFirstFrame() override { wasSeen = true; }
    void OnDisable() override;

private:
    Engine::Ref<Engine::SceneObject> effect;
    std::string sound;
    bool wasSeen = false;
};

/// A sprite that swells, fades and removes itself.
class Ripple : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    float seconds = 0.35f;
    float growth = 2;
};

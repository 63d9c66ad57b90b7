#pragma once

#include "game/play/stage/behaviours/Behaviours.h"
#include "platform/physics/ContactHandler.h"

class ObstacleT2;

/// The obstacle that a behaviour carries: the authored one, else the first on its object or below it. The behaviour
/// runs only while that obstacle is alive.
class CarriedObstacle {
public:
    void Describe(Engine::Fields& fields);
    bool isLive(Engine::SceneObject& carrier) const;

private:
    mutable Engine::Ref<ObstacleT2> obstacle;
};

/// Carries an obstacle straight along its own axes, and reflects it off walls and other obstacles.
class ObstacleT2_MoveBounceBehaviour : public VBehaviour, public Engine::ContactHandler {
public:
    void Describe(Engine::Fields& fields) override;
    void OnCollisionBegin(const Engine::Collision& collision) override;

protected:
    bool isLive() const override { return obstacle.isLive(object()); }
    void OnReady() override;
    void Update_(float deltaTime, float) override;

private:
    CarriedObstacle obstacle;
    /// World units a second.
    float amount = 0.01f;
    bool randomDeg = true;
    float startDeg = 0;
    Engine::Vec3 direction;
};

/// Patrols an obstacle along its own axes. Unlike its base it starts by itself, and it rests while the obstacle appears
/// or dies.
class ObstacleT2_MoveToBehaviour : public MoveToBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnFirstFrame() override { VBehaviour::OnFirstFrame(); }
    bool isLive() const override { return obstacle.isLive(object()); }
    void OnReady() override { TakeEnds(); }
    void Update_(float deltaTime, float) override { Shuttle(object().rotation() * direction, deltaTime); }

private:
    CarriedObstacle obstacle;
};

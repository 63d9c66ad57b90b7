#pragma once

#include <vector>

#include "game/play/stage/behaviours/VBehaviour.h"

/// Goes back and forth between where it stood and `target` away from there. It never starts by itself.
class MoveToBehaviour : public VBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnFirstFrame() override { TakeEnds(); }
    void Update_(float deltaTime, float) override { Shuttle(direction, deltaTime); }

    void TakeEnds();
    /// Moves along `way` in the world, and turns round on passing the far end.
    void Shuttle(Engine::Vec3 way, float deltaTime);
    Engine::Vec3 direction;

private:
    /// World units a second.
    float amount = 0.01f;
    Engine::Vec3 target;
    Engine::Vec3 from, to;
};

/// Turns about its own z axis.
class RotateBehaviour : public VBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void Update_(float deltaTime, float) override;

private:
    /// Degrees a second.
    float amount = 0.01f;
};

/// Puts copies of a template where it stands.
class SpawnBehaviour : public VBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnReady() override;
    void Update_(float deltaTime, float) override;

private:
    Engine::Ref<Engine::SceneObject> target;
    /// 0 is without end.
    int count = 0;
    float startDelay = 1;
    float repeatDelay = 5;
    int spawned = 0;
    float untilNext = 0;
};

/// Switches objects on or off, once, after a delay.
class ToggleBehaviour : public VBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// The share of the delay that is still to pass.
    float remainingShare() const { return startDelay > 0 ? Engine::Clamp01(duration / startDelay) : 0; }

protected:
    void OnCreate() override { OnReady(); }
    void OnReady() override { duration = startDelay; }
    void Update_(float deltaTime, float) override;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> targets;
    bool active = true;
    float startDelay = 2;
    float duration = 0;
};

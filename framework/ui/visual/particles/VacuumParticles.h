#pragma once

#include "platform/motion/ParticleEmitter.h"

/// Draws the particles of the emitter on its object into the object's own position, and reports them as they arrive.
/// They are born on a disc `shapeZ` along the local z axis: tilt the object to have them come from one side.
class VacuumParticles : public Engine::Component {
public:
    /// Hears how many have arrived, and what share of the burst that is.
    using StepCallback = Engine::Delegate<void(int)>;
    using ProgressCallback = Engine::Delegate<void(float)>;

    void Describe(Engine::Fields& fields) override;

    /// With it, the vacuum starts by itself, and draws in only its first burst.
    bool autoPlay = true;
    /// Local units a second.
    float suctionVel = 5;
    float shapeZ = 10;
    float shapeRad = 1;
    /// The sideways wobble: the exponent of its fading toward the target, its frequency in radians a second, and its
    /// strength as a share of `suctionVel`.
    float uDEccentricity = 2;
    Engine::Vec2 sinFrequency{1};
    Engine::Vec2 sinMultiplier{1};
    Engine::Ref<Engine::SceneObject> targetPos;

    bool isAutoPlay() const { return autoPlay; }

    /// The one-time set-up.
    void Init();
    /// Moves to where the target is now, and does not follow it.
    void SetTarget(Engine::SceneObject& target);
    /// Starts counting toward that many particles.
    void SetBurstAmount(int amount);
    void SetCallbacks(StepCallback step, ProgressCallback progress, Engine::Action finish);
    void SetOnStepCallback(StepCallback step) { onStep = std::move(step); }
    void SetOnProgressCallback(ProgressCallback progress) { onProgress = std::move(progress); }
    void SetOnFinishCallback(Engine::Action finish) { onFinish = std::move(finish); }

    /// A particle that dies of age counts as arrived, so `finish` always comes.
    void Play(StepCallback step, ProgressCallback progress, Engine::Action finish);
    void Stop() { SetEnabled(false); }
    /// Also stops the emitter and removes its particles.
    void Clear();

protected:
    void OnFirstFrame() override;

private:
    void OnLateFrame() override;
    void ShapeEmitter();
    /// Answers how many particles arrived.
    int Steer();
    void Report(int arrivals);

    Engine::Ref<Engine::ParticleEmitter> ps;
    StepCallback onStep;
    ProgressCallback onProgress;
    Engine::Action onFinish;
    int totalParticles = 0;
    int finishedParticles = 0;
    int64_t expiredSeen = 0;
    bool isInited = false;
    bool hasPlayed = false;
    bool isFinished = false;
};

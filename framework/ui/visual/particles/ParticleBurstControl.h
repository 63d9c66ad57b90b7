#pragma once

#include "framework/ui/visual/particles/VacuumParticles.h"

/// Shows a reward flying into its counter: it turns an amount into one burst of particles, which its vacuum draws in.
/// Without a vacuum the burst is only emitted, and no callback runs.
class ParticleBurstControl : public Engine::Component {
public:
    using StepCallback = VacuumParticles::StepCallback;
    using ProgressCallback = VacuumParticles::ProgressCallback;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::ParticleEmitter> ps;
    Engine::Ref<VacuumParticles> vp;
    /// Up to this amount there is one particle for each; above it, `burstAmountAdd` plus the scaled amount.
    int burstAmountMin = 5;
    float burstAmountScale = 0.1f;
    int burstAmountAdd = 5;

    /// The particle count of the last `Init`.
    int amount() const { return burstAmount; }

    /// Works out the particle count for a reward, and with `play` fires it.
    void Init(int reward, bool play, StepCallback step = {}, ProgressCallback progress = {},
              Engine::Action finish = {});
    /// Fires that many particles; `burstAmountMin` for 0 or less.
    void Play(int count, StepCallback step = {}, ProgressCallback progress = {}, Engine::Action finish = {});
    /// Removes the particles, without calling back.
    void Stop();

    void SetVacuumTarget(Engine::SceneObject& target) { vp->SetTarget(target); }
    void SetCallbacks(StepCallback step, ProgressCallback progress, Engine::Action finish);
    void SetOnStepCallback(StepCallback step);
    void SetOnProgressCallback(ProgressCallback progress);
    void SetOnFinishCallback(Engine::Action finish);

private:
    int burstAmount = -1;
};

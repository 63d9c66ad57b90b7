#pragma once

#include <string>

#include "platform/motion/ParticleEmitter.h"

/// Plays a sound in each frame in which the number of an emitter's particles has risen or fallen.
class ParticleSoundEmittor : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// By default the one on its own object.
    Engine::Ref<Engine::ParticleEmitter> ps;
    /// Empty for silence.
    std::string birthSound, deathSound;

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;

    int numberOfParticles = 0;
};

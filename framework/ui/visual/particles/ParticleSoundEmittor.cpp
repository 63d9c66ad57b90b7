/*
 * Compares the particle count with that of the frame before and plays one sound for the
 * difference.
 */
#include "framework/ui/visual/particles/ParticleSoundEmittor.h"

#include "platform/assets/Fields.h"
#include "platform/audio/Audio.h"

void ParticleSoundEmittor::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, ps);
    fields.Add("birthSound", birthSound).Names("sound");
    fields.Add("deathSound", deathSound).Names("sound");
}

void ParticleSoundEmittor::OnFirstFrame() {
    if (!ps) ps = object().GetComponent<Engine::ParticleEmitter>();
}

void ParticleSoundEmittor::OnFrame() {
    const int count = ps->particleCount();
    const int before = std::exchange(numberOfParticles, count);
    // A fall from 12 to 9 plays `deathSound` once; three births and three deaths in one frame
    // cancel out silently.
    const std::string& sound = count < before ? deathSound : birthSound;
    if (count != before && !sound.empty()) Engine::Audio::Play(sound);
}

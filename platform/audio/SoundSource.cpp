/*
 * Ties a named sound to a component's life: enabling can start it and disabling stops it. The
 * playing itself is left to Audio, which is addressed by the sound's name.
 */
#include "platform/audio/SoundSource.h"

#include "platform/assets/Fields.h"
#include "platform/audio/Audio.h"

namespace Engine {

void SoundSource::Describe(Fields& fields) {
    fields.Add("sound", sound).Names("sound");
    ENGINE_FIELDS(fields, volume, playOnEnable);
}

bool SoundSource::LoadSound() const {
    return Audio::HasItem(sound);
}

void SoundSource::Play() {
    if (sound.empty()) return;
    Audio::Play(sound, volume);
    started = true;
}

void SoundSource::Stop() {
    if (isPlaying()) Audio::Stop(sound);
    started = false;
}

bool SoundSource::isPlaying() const {
    // The flag is not cleared when a sound ends by itself, so Audio has to be asked as well.
    return started && Audio::IsPlaying(sound);
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() {
    Stop();
}

} // namespace Engine

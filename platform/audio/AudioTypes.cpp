/*
 * Registers the sound component and makes Audio::HasItem the check for names of the kind "sound",
 * which SoundSource gives to its field.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Types.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundSource.h"

namespace Engine {

void RegisterAudioTypes() {
    Types::Register<SoundSource>();
    Assets::SetNameCheck("sound", Audio::HasItem);
}

} // namespace Engine

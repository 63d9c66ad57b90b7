#include "platform/audio/AudioTypes.h"

#include "platform/assets/Types.h"
#include "platform/audio/SoundSource.h"

namespace Engine {

void RegisterAudioTypes() {
    Types::Register<SoundSource>();
}

} // namespace Engine

#include "framework/ui/sound/SoundTypes.h"

#include "framework/ui/sound/SoundPlaySingle.h"
#include "framework/ui/sound/SoundPlayUI.h"
#include "framework/ui/sound/SoundVolumeChanger.h"
#include "framework/ui/sound/UIScrollViewSFX.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterSoundTypes() {
    Engine::Types::Register<SoundPlaySingle>();
    Engine::Types::Register<SoundPlayUI>();
    Engine::Types::Register<SoundVolumeChanger>();
    Engine::Types::Register<UIScrollViewSFX>();
}

} // namespace Tavrin

#include "framework/ui/sound/SoundTypes.h"

#include "framework/ui/sound/SoundPlayBGM.h"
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
    Engine::Types::Register<SoundPlayBase>();
    // Tables keyed by text, for a template; code keys its own tables by an enumeration.
    Engine::Types::Register<SoundPlayMultiBase<std::string>>("SoundPlayMultiBase");
    Engine::Types::Register<SoundPlayBGM<std::string>>("SoundPlayBGM");
}

} // namespace Tavrin

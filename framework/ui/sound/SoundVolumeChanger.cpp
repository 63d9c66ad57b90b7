/*
 * Lowers a category's volume on enable and writes the remembered one back on disable.
 */
#include "framework/ui/sound/SoundVolumeChanger.h"

#include "platform/assets/Fields.h"
#include "platform/audio/Audio.h"

namespace Tavrin {

namespace Audio = Engine::Audio;

void SoundVolumeChanger::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, target, checkItemId, volume);
}

void SoundVolumeChanger::OnEnable() {
    if (!target) return;
    // Read afresh at each enable. From 0.8 the category goes to the default 0.3 and later back to
    // 0.8; a reading of 0 makes both hooks leave it alone.
    volumeOrigin = Audio::GetCategoryVolume(target->categoryName);
    const std::string music = Audio::currentMusic();
    if (volumeOrigin > 0 && (!checkItemId || (!music.empty() && music == target->itemId)))
        Audio::SetCategoryVolume(target->categoryName, volume);
}

void SoundVolumeChanger::OnDisable() {
    if (target && volumeOrigin > 0) Audio::SetCategoryVolume(target->categoryName, volumeOrigin);
}

} // namespace Tavrin

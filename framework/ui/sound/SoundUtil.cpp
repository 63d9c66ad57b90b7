/*
 * Routes every request to the audio engine after choosing between its two paths, the single
 * current music and the freely overlapping effects. The isMusic flag of the reference makes that
 * choice for playing, stopping and querying alike. Nothing is remembered here beyond the two
 * switches.
 */
#include "framework/ui/sound/SoundUtil.h"

#include "platform/audio/Audio.h"

namespace Tavrin::SoundUtil {

namespace Audio = Engine::Audio;

void Play(const SoundItemInfo& info, bool ignoreDisabled) {
    Play(info, Audio::GetCategoryVolume(info.categoryName), ignoreDisabled);
}

void Play(const SoundItemInfo& info, float volume, bool ignoreDisabled) {
    // An empty id is dropped even with ignoreDisabled. With useSFX off and useBGM on, effects end
    // here while music goes on.
    if (info.itemId.empty() || !(ignoreDisabled || (info.isMusic ? useBGM : useSFX))) return;
    if (!info.isMusic)
        Audio::Play(info.itemId, volume);
    else if (!IsPlaying(info))
        Audio::PlayMusic(info.itemId, volume);
}

void PlaySFX(const std::string& name, bool ignoreDisabled) {
    if (useSFX || ignoreDisabled) Audio::Play(name);
}

void PlayBGM(const std::string& name, const std::string& categoryName, bool ignoreDisabled) {
    // The reference is music because this call says so, whether or not the item loops; the
    // category only supplies the volume.
    Play({categoryName, name, true}, ignoreDisabled);
}

void Stop(const SoundItemInfo& info, float fadeOut) {
    info.isMusic ? StopMusic(fadeOut) : Audio::Stop(info.itemId, fadeOut);
}

void StopMusic(float fadeOut) {
    Audio::StopMusic(fadeOut);
}

void Pause() {
    Audio::PauseAll();
}

void Resume() {
    Audio::ResumeAll();
}

bool IsPlayingMusic() {
    return !Audio::currentMusic().empty();
}

bool IsPlaying(const SoundItemInfo& info) {
    // The first test keeps an empty music reference from matching the empty name that stands for
    // no music.
    return info.isMusic ? IsPlayingMusic() && Audio::currentMusic() == info.itemId : IsPlaying(info.itemId);
}

bool IsPlaying(const std::string& itemId) {
    return Audio::IsPlaying(itemId);
}

std::vector<std::string> GetCategoryNames() {
    return Audio::CategoryNames();
}

std::vector<std::string> GetCategoryItemIds(const std::string& categoryName) {
    return Audio::ItemNames(categoryName);
}

bool HasAudio(const std::string& categoryName, const std::string& itemId) {
    // The item is checked first, so that CategoryOf is asked only about an item that exists.
    return Audio::HasItem(itemId) && Audio::CategoryOf(itemId) == categoryName;
}

} // namespace Tavrin::SoundUtil

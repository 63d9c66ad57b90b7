#pragma once

#include <string>
#include <vector>

#include "framework/ui/sound/SoundItemInfo.h"

/// The framework's one road to sound. The two switches keep later plays from starting, unless those pass
/// `ignoreDisabled`; they stop nothing that already plays.
namespace Tavrin::SoundUtil {

inline bool useSFX = true;
inline bool useBGM = true;

/// At the present volume of the item's category.
void Play(const SoundItemInfo& info, bool ignoreDisabled = false);
/// Music takes over from other music at once, and is left alone when it is playing already. An effect is started
/// beside any earlier play of it.
void Play(const SoundItemInfo& info, float volume, bool ignoreDisabled = false);
void PlaySFX(const std::string& name, bool ignoreDisabled = false);
void PlayBGM(const std::string& name, const std::string& categoryName, bool ignoreDisabled = false);

/// A music reference stops whichever music is current.
void Stop(const SoundItemInfo& info, float fadeOut = 0);
void StopMusic(float fadeOut = 0);
void Pause();
void Resume();

bool IsPlayingMusic();
bool IsPlaying(const SoundItemInfo& info);
bool IsPlaying(const std::string& itemId);

std::vector<std::string> GetCategoryNames();
/// The category must exist.
std::vector<std::string> GetCategoryItemIds(const std::string& categoryName);
bool HasAudio(const std::string& categoryName, const std::string& itemId);

} // namespace Tavrin::SoundUtil

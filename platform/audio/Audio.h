#pragma once

#include <string>
#include <vector>

/// The game's sounds and its one music channel. "sounds/<category>/<item>.json" is the recipe of an item, and item
/// names are unique across categories. Volumes run from 0 to 1; what is heard is the recipe's own level times the
/// volume of the play times that of the category.
///
/// What plays is kept on the frame loop's real-time clock, so the answers are the same with and without a sound
/// device. An unknown item is logged and otherwise ignored.
namespace Engine::Audio {

/// In order of name.
std::vector<std::string> CategoryNames();
/// Throws `std::out_of_range` for an unknown category.
std::vector<std::string> ItemNames(const std::string& category);
bool HasItem(const std::string& item);
/// Empty for an unknown item.
std::string CategoryOf(const std::string& item);
/// True of an item that plays until it is stopped.
bool Loops(const std::string& item);

/// 1 until it is set. A change is heard at once in what is playing.
float GetCategoryVolume(const std::string& category);
void SetCategoryVolume(const std::string& category, float volume);

/// Starts the item, beside any plays of it that are under way.
void Play(const std::string& item, float volume = 1);
/// Ends every play of the item.
void Stop(const std::string& item, float fadeSeconds = 0);
/// True until its last play has ended or faded out, paused or not.
bool IsPlaying(const std::string& item);

/// Starts the item from its beginning, in place of the present music.
void PlayMusic(const std::string& item, float volume = 1);
void StopMusic(float fadeSeconds = 0);
/// Empty when there is none. Music that is fading out no longer counts.
std::string currentMusic();

/// Holds whatever is playing now. What is started afterwards is heard.
void PauseAll();
void ResumeAll();

} // namespace Engine::Audio

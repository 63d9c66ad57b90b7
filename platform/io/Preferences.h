#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The device's key/value store, for the main thread. A key holds one text, integer or float.
///
/// Values live in memory, so reading and writing cost no more than a map. Once a file is open the store saves by
/// itself: what a frame changed is written in one transaction, on another thread, and going to the background or
/// quitting waits for that. Without a file it works all the same and forgets at exit.
namespace Engine::Preferences {

/// Replaces what is in memory by the file's contents, creating the file when it is missing. A damaged file is renamed
/// and the store starts empty. Answers whether the file held any value: a missing, empty or damaged one did not.
/// Throws `std::runtime_error`, with a message for the player, when nothing can be saved there.
bool Open(const std::filesystem::path& file);
/// Whether the file that `Open` found could not be read, and was set aside: it was damaged, not missing.
bool WasSetAside();
/// Saves, lets go of the file and empties the memory. The end of the process does this too.
void Close();
/// Waits until every change is on disk. False when saving failed: the changes are kept and tried again.
bool Flush();

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// The getters answer `fallback` for a key that is missing or holds another type.
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

} // namespace Engine::Preferences

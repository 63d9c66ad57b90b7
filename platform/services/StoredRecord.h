#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/Json.h"

/// What a stand-in remembers between launches: one JSON object for each key.
///
/// A real account, store or games service keeps its records on its own side, so that losing the game's preferences
/// loses none of them. The stand-ins keep theirs in a file of their own, and a copy of each record in the preferences,
/// so that either file alone gives them back; where the two differ, the one that saw the latest change is read. For the
/// main thread.
namespace Engine::StoredRecord {

/// Reads the stand-ins' file, creating it when it is missing; one that cannot be read is set aside. Saving goes on by
/// itself, as the preferences' does. Throws `std::runtime_error`, with a message for the player, when nothing can be
/// saved there. Without a file the records live in the preferences alone.
void Open(const std::filesystem::path& file);
/// Saves and lets go of the file. The end of the process does this too.
void Close();
/// Whether the stand-ins' file holds any record: then the services know of this device, whatever the preferences say.
bool HoldsAny();

/// An empty object when nothing readable is stored.
Json Read(std::string_view key);
void Write(std::string_view key, const Json& record);
void Delete(std::string_view key);

/// 128 bits as hexadecimal text. They come from the secure source even in a seeded run, since ids, codes and receipts
/// must be neither guessed nor issued twice.
std::string NewId();

} // namespace Engine::StoredRecord

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/Json.h"

/// What a stand-in remembers between launches: one JSON object for each key.
///
/// A real account, store or games service keeps its records on its own side, so that losing the game's preferences
/// loses none of them. The stand-ins keep theirs in a file of their own, and a copy of each record in the preferences,
/// so that either file alone gives them back; where the copies differ, the one that saw the latest change is read. The
/// few records that say who the player is are kept a third time, in a file that takes its room when it is made and is
/// written at once (`ReservedFile`), so that the player's account is found again even when both other files are lost.
/// For the main thread.
namespace Engine::StoredRecord {

/// How many copies a record has.
enum class Copies {
    /// In the stand-ins' file and in the preferences.
    Two,
    /// Also in the kept file: for a record without which the player could not be found again, as an account is.
    Three,
};

/// Reads the stand-ins' file, creating it when it is missing; one that cannot be read is set aside. Saving goes on by
/// itself, as the preferences' does. Throws `std::runtime_error`, with a message for the player, when nothing can be
/// saved there. Beside it, the third copies live in a file of the same name that ends in ".record"; without room for
/// that one, they are kept twice only, with a warning. Without a file the records live in the preferences alone.
void Open(const std::filesystem::path& file);
/// Saves and lets go of the file. The end of the process does this too.
void Close();
/// Whether the stand-ins' own files hold any record: then the services know of this device, whatever the preferences
/// say.
bool HoldsAny();

/// An empty object when nothing readable is stored. A record kept three times is read with `Copies::Three`, which
/// brings its third copy up to date where it is behind.
Json Read(std::string_view key, Copies copies = Copies::Two);
void Write(std::string_view key, const Json& record, Copies copies = Copies::Two);
void Delete(std::string_view key);

/// 128 bits as hexadecimal text. They come from the secure source even in a seeded run, since ids, codes and receipts
/// must be neither guessed nor issued twice.
std::string NewId();

} // namespace Engine::StoredRecord

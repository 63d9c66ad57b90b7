#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "backend/data/Store.h"

/// Opens the embedded server's store so that a damaged file costs the player no more than what came after the store's
/// last good copy. A file that cannot be read is set aside, never written over.
namespace Backend::StoreRescue {

/// What opening the store came to.
enum class Outcome {
    /// It was whole, or there was none and no copy either, and it opened as it was.
    Whole,
    /// It was damaged, not a file, or missing or empty while its copy was good: the copy took its place.
    FromCopy,
    /// It was lost or damaged and no good copy was left, so it starts empty; or it no longer holds the account of a
    /// player who had one.
    Afresh,
    /// It no longer knows what a player was last given, and no copy could bring that back: its latest changes are
    /// lost, and what came before is still there.
    Behind,
};

/// Told of an outcome other than `Whole` before the store that takes the old one's place is put there: once it is, the
/// next start would find a whole store and nothing to tell of, so a start that ends in between must leave the word.
using Telling = std::function<void(Outcome)>;

/// Opens the store at `file`, checking every page, for a server that keeps a copy of it at `copy`. A copy that cannot
/// be read is set aside. Throws `Engine::Sqlite::Error` when the folder does not let the store be opened for writing.
std::unique_ptr<Store> Open(const std::filesystem::path& file, const std::filesystem::path& copy, Outcome& outcome,
                            const Telling& tell = {});
/// Sets the store at `file`, which no connection holds, aside as damaged, and opens its copy, or else a new store,
/// in its place.
std::unique_ptr<Store> Replace(const std::filesystem::path& file, const std::filesystem::path& copy, Outcome& outcome,
                               const Telling& tell = {});

} // namespace Backend::StoreRescue

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// How much room is left on the disk that holds a folder, and where that disk is mounted, so that a player who runs
/// out of it can be told which one to clear.
struct DiskRoom {
    /// Less than this is too little to go on saving: a database needs room for its journal beside its new pages.
    static constexpr uintmax_t ENOUGH = uintmax_t(1) << 20;

    /// None when the folder's disk cannot be asked.
    static std::optional<DiskRoom> Of(const std::filesystem::path& folder);

    /// For a player whose progress cannot be saved in `file`: what went wrong, and what to do about it, naming the disk
    /// when it is full.
    static std::string CannotSave(const std::filesystem::path& file, const std::string& reason);

    bool isFull() const { return available < ENOUGH; }
    /// "12 KB", "3.4 MB", with a no-break space, so that a wrapped message keeps the number with its unit.
    std::string availableText() const;

    /// The folder at which the disk is mounted: `/`, `/home`, `/media/card`.
    std::filesystem::path mountPoint;
    /// What an ordinary user may still write there, in bytes.
    uintmax_t available = 0;
};

} // namespace Engine

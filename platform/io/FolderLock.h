#pragma once

#include <filesystem>

namespace Engine {

/// Keeps a second copy of the program out of a data folder, where the two would overwrite each other's progress.
/// The system releases the lock when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws `std::runtime_error`, with a message for the player, when the folder
    /// is in use or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

} // namespace Engine

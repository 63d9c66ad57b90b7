#include "platform/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    // What is saved there includes the player's account, so a new folder is for its owner alone.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);

    descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error("Progress cannot be saved in " + folder.string() + " (" + error.message() +
                                 "). Make the folder writable, or choose another one.");
    }
    // A file system without locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("Another copy of the game is using " + folder.string() +
                                 ". Close it first, or choose another folder.");
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

} // namespace Engine

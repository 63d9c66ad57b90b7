/*
 * Measures the free room on the disk that holds a folder and words it for the player. `CannotSave`
 * asks `Of`, which resolves the folder's links, reads the disk's figures and climbs the parents to
 * the mount point. When `Of` has no answer, the message falls back to general advice.
 */
#include "platform/io/DiskRoom.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include "platform/base/text/Format.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::optional<dev_t> DeviceOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return status.st_dev;
}

/// The farthest folder up from `folder` that is still on its disk.
fs::path MountPointOf(const fs::path& folder) {
    fs::path point = folder;
    const auto device = DeviceOf(folder);
    // The climb ends where the device number changes, or at the root, whose parent is itself. With
    // `/home` on its own disk, `/home/user/save` gives `/home`.
    for (fs::path up = point.parent_path(); up != point && DeviceOf(up) == device; up = up.parent_path()) point = up;
    return point;
}

} // namespace

std::optional<DiskRoom> DiskRoom::Of(const fs::path& folder) {
    std::error_code error;
    // Links go first: the parent of a link may be on another disk than its target.
    const fs::path real = fs::canonical(folder, error);
    struct statvfs disk {};
    if (error || statvfs(real.c_str(), &disk) != 0) return std::nullopt;
    return DiskRoom{.mountPoint = MountPointOf(real), .available = uintmax_t(disk.f_bavail) * disk.f_frsize};
}

std::string DiskRoom::CannotSave(const fs::path& file, const std::string& reason) {
    std::string message = "Progress cannot be saved in " + file.string() + " (" + reason + "). ";
    const auto room = Of(file.parent_path());
    if (room && room->isFull())
        return message + "The disk at " + room->mountPoint.string() + " is full (" + room->availableText() +
               " free): free some space on it, then start the game again.";
    return message + "Check that the folder and the files in it can be written, and that the disk has room.";
}

std::string DiskRoom::availableText() const {
    constexpr double KB = 1024;
    constexpr std::string_view NO_BREAK = "\u00A0";
    // Whole KB, rounded down: 12,900 bytes give 12. A full disk has less than 1 MB, so
    // `CannotSave` gets this form.
    if (available < KB * KB) return FormatInvariant("{0}{1}KB", available / 1024, NO_BREAK);
    if (available < KB * KB * KB) return FormatInvariant("{0:0.0}{1}MB", double(available) / (KB * KB), NO_BREAK);
    return FormatInvariant("{0:0.0}{1}GB", double(available) / (KB * KB * KB), NO_BREAK);
}

} // namespace Engine

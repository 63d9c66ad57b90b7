#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/io/DiskRoom.h"
#include "tools/drive/Commands.h"

using namespace Engine;

namespace Drive {
namespace {

/// Beside the game's files in the data folder, as the files of other programs are on a disk.
constexpr const char* FILLER = "journey-filler";
/// More than this is not a small file system of its own, and filling it would fill somebody's disk.
constexpr uintmax_t MOST_TO_FILL = uintmax_t(64) << 20;

void FillDisk(Driver& driver, const Arguments&) {
    const auto room = DiskRoom::Of(driver.options.dataDir);
    if (!room || room->available > MOST_TO_FILL)
        throw Failure("the data folder's disk has too much room to fill: mount a small file system there");
    const int filler = open((driver.options.dataDir / FILLER).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (filler < 0) throw Failure("cannot make " + std::string(FILLER));
    // Small blocks, so that the last of the room goes too.
    const std::string block(512, '\0');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    close(filler);
    if (driver.isLaunched()) driver.RunFrames();
}

void FreeDisk(Driver& driver, const Arguments&) {
    unlink((driver.options.dataDir / FILLER).c_str());
    if (driver.isLaunched()) driver.RunFrames();
}

/// As a device loses a file of the game's, which the game finds missing when it starts.
void LoseFile(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments[0];
    if (driver.isLaunched()) throw Failure("a file can only be lost before the launch");
    if (name.find('/') != std::string::npos || name == "." || name == "..")
        throw Failure(name + " is not the name of a file in the data folder");
    if (!std::filesystem::remove(driver.options.dataDir / name)) throw Failure("there is no " + name + " to lose");
}

} // namespace

void AddDiskCommands(Commands& commands) {
    commands.AddSetUp("fill disk", FillDisk);
    commands.AddSetUp("free disk", FreeDisk);
    commands.AddSetUp("lose NAME", LoseFile);
}

} // namespace Drive

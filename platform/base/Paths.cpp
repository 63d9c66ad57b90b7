/*
 * Keeps the two folder paths in function statics. The asset folder is derived once from the
 * executable's location, so a program in /opt/game/bin looks under /opt/game/share; an empty data
 * folder means not set.
 */
#include "platform/base/Paths.h"

#include <stdexcept>

namespace Engine::Paths {
namespace {

namespace fs = std::filesystem;

fs::path& assetFolder() {
    static fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/slinkwell/assets";
    return folder;
}

fs::path& dataFolder() {
    static fs::path folder;
    return folder;
}

} // namespace

const fs::path& assets() {
    return assetFolder();
}

const fs::path& data() {
    if (dataFolder().empty()) throw std::logic_error("The data folder has not been set");
    return dataFolder();
}

bool hasData() {
    return !dataFolder().empty();
}

void SetData(fs::path folder) {
    // Made absolute so that a later change of working directory does not move it.
    dataFolder() = fs::absolute(folder);
}

} // namespace Engine::Paths

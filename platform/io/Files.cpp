/*
 * Reads files from anywhere, but passes each path that is to be changed through `InDataFolder`,
 * which throws unless `Inside` finds it within the data folder. `Inside` compares fully resolved
 * paths, and the changing functions go on with the path it answers, not the one they were given.
 * `Write` replaces a file through a draft, while `Append` adds to it in place.
 */
#include "platform/io/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/base/Paths.h"
#include "platform/io/AsideNames.h"
#include "platform/io/Crypto.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

fs::path ResolveLinks(const fs::path& path) {
    // Twice, because "missing/../link" comes out of the first pass with the link unresolved.
    const fs::path resolved = fs::weakly_canonical(fs::weakly_canonical(fs::absolute(path)));
    // A path that ends in a slash has an empty last component. It is dropped, or the comparison in
    // `Inside` would take it for a folder name that has to match.
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

fs::path InDataFolder(const fs::path& path) {
    const std::optional<fs::path> inside = Inside(Paths::data(), path);
    if (!inside) throw std::runtime_error(path.string() + " is outside the data folder");
    return *inside;
}

/// The full path of a file that is about to be written, with its folder made.
fs::path PrepareToWrite(const fs::path& path) {
    const fs::path file = InDataFolder(path);
    // Made before the check below, so that a path such as ".", which resolves to the data folder
    // itself, is refused as a folder even on the first run.
    fs::create_directories(Paths::data());
    if (fs::is_directory(file)) throw std::runtime_error(path.string() + " is a folder");
    fs::create_directories(file.parent_path());
    return file;
}

void Put(const fs::path& file, std::string_view content, std::ios::openmode mode) {
    std::ofstream stream(file, std::ios::binary | mode);
    stream << content;
    // Closing flushes the buffer, so an error such as a full disk shows in the check below. The
    // destructor would swallow it.
    stream.close();
    if (!stream) throw std::system_error(errno, std::generic_category(), "Cannot write " + file.string());
}

} // namespace

std::optional<std::string> Read(const fs::path& file) {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    // An empty file sets the fail bit of `content`, but the result is still an empty string and
    // not none.
    content << stream.rdbuf();
    return std::move(content).str();
}

bool MayWrite(const fs::path& file) {
    if (access(file.c_str(), F_OK) == 0) return access(file.c_str(), W_OK) == 0;
    // A missing file depends on its folder. A bare name has no parent path until it is made
    // absolute.
    const fs::path folder = fs::absolute(file).parent_path();
    return access(folder.c_str(), W_OK) == 0;
}

std::optional<fs::path> Inside(const fs::path& folder, const fs::path& path) {
    // System calls stop at a null character, so they would open another path than the one checked
    // here.
    if (path.native().find('\0') != std::string::npos) return std::nullopt;
    try {
        const fs::path root = ResolveLinks(folder);
        // An absolute `path` replaces `root` here. The comparison goes by component: `/data2/x` is
        // not inside `/data`, though the text begins alike.
        const fs::path full = ResolveLinks(root / path);
        // A link that is still there leads to something missing, which a write would create wherever that is.
        if (std::ranges::mismatch(root, full).in1 != root.end() || fs::is_symlink(full)) return std::nullopt;
        return full;
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

void Write(const fs::path& path, std::string_view content) {
    const fs::path file = PrepareToWrite(path);
    // In the same folder, because a rename replaces the old file in one step only within one file
    // system. The random name keeps simultaneous writers apart.
    const fs::path draft = file.parent_path() / (".draft-" + Crypto::Hex(Crypto::RandomBytes(8)));
    try {
        Put(draft, content, std::ios::trunc);
        fs::rename(draft, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

void Append(const fs::path& path, std::string_view content) {
    Put(PrepareToWrite(path), content, std::ios::app);
}

bool Delete(const fs::path& path) {
    const fs::path file = InDataFolder(path);
    // `fs::remove` alone would delete an empty folder too.
    return fs::is_regular_file(file) && fs::remove(file);
}

fs::path SetAside(const fs::path& path) {
    const fs::path file = InDataFolder(path);
    const fs::path aside = AsideNames::Next(file);
    fs::rename(file, aside);
    AsideNames::Prune(file);
    return aside;
}

void DeleteFilesIn(const fs::path& path) {
    // The listing is complete before the first removal, as it is unspecified whether a running
    // iterator notices changes to its folder.
    const std::vector<fs::directory_entry> entries(fs::directory_iterator(InDataFolder(path)), {});
    for (const fs::directory_entry& entry : entries)
        if (!entry.is_directory()) fs::remove(entry);
}

void MakeFolder(const fs::path& path) {
    fs::create_directories(InDataFolder(path));
}

} // namespace Engine::Files

/*
 * Serves packaged files from working copies in the data folder. A read takes the existing copy, or
 * else finds the packaged file, stores it through `WriteWithFolders` and returns the content.
 * Deleting and making folders pass `MayChange` first, while both plain writes end in
 * `WriteWithFolders`. Refusals and failed writes go to `Report`, which hands them to one recorder
 * shared by the whole process.
 */
#include "framework/storage/device/StreamingAssetUtil.h"

#include <filesystem>
#include <stdexcept>

#include "platform/assets/Assets.h"
#include "platform/base/Paths.h"
#include "platform/base/TypeName.h"
#include "platform/io/Files.h"

namespace Tavrin::StreamingAssetUtil {
namespace {

namespace Files = Engine::Files;
namespace fs = std::filesystem;

FailureRecorder& failureRecorder() {
    static FailureRecorder instance;
    return instance;
}

// `typeid` on the reference yields the error's actual class, not `std::exception`. Until a
// recorder is set, reports are dropped.
void Report(const std::exception& error) {
    // An exception here carries no stack trace.
    if (failureRecorder()) failureRecorder()(Engine::ShortTypeName(typeid(error)), error.what(), "");
}

/// Reports a path that leads out of the data folder.
bool MayChange(const std::string& path) {
    if (Files::Inside(Engine::Paths::data(), path)) return true;
    Report(std::invalid_argument(path + " is outside the data folder"));
    return false;
}

} // namespace

std::optional<std::string> ReadBytes(const std::string& filepath, bool clean) {
    if (!clean && IsExists(filepath)) {
        std::optional<std::string> copy = Files::Read(FullPath(filepath));
        // A copy that exists but cannot be read throws here. Going on to the package would
        // overwrite it.
        if (!copy) throw std::runtime_error("Cannot read " + FullPath(filepath));
        return copy;
    }
    const std::optional<fs::path> packaged = Engine::Assets::Find(filepath);
    std::optional<std::string> content = packaged ? Files::Read(*packaged) : std::nullopt;
    // A write that fails is reported inside the call, so the caller still gets the content.
    if (content) WriteWithFolders(filepath, *content);
    return content;
}

std::optional<std::string> ReadText(const std::string& filepath, bool clean) {
    return AsText(ReadBytes(filepath, clean));
}

std::string WriteBytes(const std::string& filepath, std::string_view content) {
    const fs::path file = FullPath(filepath);
    std::error_code ignored;
    if (fs::is_directory(file.parent_path(), ignored)) return WriteWithFolders(filepath, content);
    Report(std::invalid_argument("There is no folder " + file.parent_path().string()));
    return file;
}

std::string WriteText(const std::string& filepath, std::string_view content) {
    return WriteBytes(filepath, content);
}

void RemoveFile(const std::string& filepath) {
    if (MayChange(filepath)) Files::Delete(filepath);
}

void RemoveFiles(const std::string& path) {
    if (MayChange(path)) Files::DeleteFilesIn(path);
}

void CreateDirectory(const std::string& path) {
    if (MayChange(path)) Files::MakeFolder(path);
}

LocationType GetLocations(const std::string& path) {
    std::error_code ignored;
    // A folder is no regular file, so it counts as `None`, and so does a path whose lookup fails.
    return fs::is_regular_file(FullPath(path), ignored) ? LocationType::PersistentData : LocationType::None;
}

bool IsExists(const std::string& path) {
    return GetLocations(path) != LocationType::None;
}

std::string FullPath(const std::string& filepath) {
    // An absolute right-hand path replaces the left one, so absolute paths come back unchanged.
    return Engine::Paths::data() / filepath;
}

std::string WriteWithFolders(const std::string& filepath, std::string_view content) {
    try {
        Files::Write(filepath, content);
    } catch (const std::runtime_error& error) {
        Report(error);
    }
    return FullPath(filepath);
}

std::optional<std::string> AsText(std::optional<std::string> bytes) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";
    // Drops three bytes at most once: "\xef\xbb\xbf" followed by "Hi" becomes "Hi". None stays
    // none.
    if (bytes && bytes->starts_with(BYTE_ORDER_MARK)) bytes->erase(0, BYTE_ORDER_MARK.size());
    return bytes;
}

void SetFailureRecorder(FailureRecorder recorder) {
    failureRecorder() = std::move(recorder);
}

} // namespace Tavrin::StreamingAssetUtil

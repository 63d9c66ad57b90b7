#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Reads packaged data files through a copy in the data folder, and writes and deletes files there.
///
/// Paths are relative to the data folder, or absolute. A write that fails, and any change asked for outside that
/// folder, is handed to the failure recorder and does not reach the caller.
namespace Tavrin::StreamingAssetUtil {

enum class LocationType { None = 0, PersistentData = 1, StreamingAssets = 2 };

/// The copy's contents, making the copy when there is none. `clean` renews it from the package.
/// None, with any copy left as it was, when the package was asked and lacks the file.
std::optional<std::string> ReadBytes(const std::string& filepath, bool clean = false);
/// The same, less a byte-order mark.
std::optional<std::string> ReadText(const std::string& filepath, bool clean = false);

/// The file's folder must exist. These answer the full path, whether or not it could be written.
std::string WriteBytes(const std::string& filepath, std::string_view content);
std::string WriteText(const std::string& filepath, std::string_view content);

void RemoveFile(const std::string& filepath);
/// Deletes the files directly inside a folder. Throws when there is no such folder.
void RemoveFiles(const std::string& path);
void CreateDirectory(const std::string& path);

/// `PersistentData` when the copy exists. The package is not looked into.
LocationType GetLocations(const std::string& path);
bool IsExists(const std::string& path);

std::string FullPath(const std::string& filepath);
/// Like `WriteBytes`, but makes missing folders.
std::string WriteWithFolders(const std::string& filepath, std::string_view content);
/// A file's bytes as UTF-8 text: less a byte-order mark.
std::optional<std::string> AsText(std::optional<std::string> bytes);

/// Hears the name of the error's type, its message and its stack trace. Installed at start-up.
using FailureRecorder =
    std::function<void(const std::string& name, const std::string& reason, const std::string& stackTrace)>;
void SetFailureRecorder(FailureRecorder recorder);

} // namespace Tavrin::StreamingAssetUtil

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. Anything may be read, but only the data folder is ever changed. Safe on any thread.
namespace Engine::Files {

/// None when the path is not a readable, regular file.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Whether this program may write the file, or make it where it is missing.
bool MayWrite(const std::filesystem::path& file);

/// The full path of `path`, which is relative to `folder` or absolute. None when, with links and ".." resolved, it is
/// not inside that folder.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, const std::filesystem::path& path);

// These take a path relative to the data folder, or an absolute one inside it. They throw `std::runtime_error` for a
// path that leads elsewhere, and when the disk refuses.

/// Makes missing folders. A failure or a crash leaves the old contents whole.
void Write(const std::filesystem::path& path, std::string_view content);
void Append(const std::filesystem::path& path, std::string_view content);
/// Answers whether there was such a file.
bool Delete(const std::filesystem::path& path);
/// Renames a file that cannot be read to "<name>.damaged", or "<name>.damaged-2" and on, so that nothing overwrites
/// it, and keeps only the newest few of those (`AsideNames`). Answers the new path.
std::filesystem::path SetAside(const std::filesystem::path& path);
/// Deletes the files directly inside a folder, which must exist.
void DeleteFilesIn(const std::filesystem::path& path);
/// Makes a folder and its missing parents.
void MakeFolder(const std::filesystem::path& path);

} // namespace Engine::Files

#pragma once

#include <filesystem>
#include <span>

/// Where a file that could not be read is kept, beside its old place: "server.db.damaged", then "server.db.damaged-2"
/// and up, so that the highest number is the newest. A disk that keeps failing would fill with them, so only the
/// newest few of each file are kept.
namespace Engine::AsideNames {

/// How many files set aside from one file are kept.
inline constexpr int KEPT = 3;

/// The free name that the next file set aside from `file` takes. Side files, such as a database's log, take this name
/// with their own ending added ("server.db.damaged-2-wal"), and `sideFiles` lists those endings.
std::filesystem::path Next(const std::filesystem::path& file, std::span<const char* const> sideFiles = {});
/// Removes all but the newest `KEPT` of what was set aside from `file`, each with its side files. A folder set aside
/// goes only when it is empty.
void Prune(const std::filesystem::path& file, std::span<const char* const> sideFiles = {});

} // namespace Engine::AsideNames

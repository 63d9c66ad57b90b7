#pragma once

#include <filesystem>

namespace Engine::Paths {

/// The packaged, read-only files, found beside the running program.
const std::filesystem::path& assets();

/// The player's writable folder. Throws `std::logic_error` until it is set, so nothing writes to a guessed place.
const std::filesystem::path& data();
void SetData(std::filesystem::path folder);

} // namespace Engine::Paths

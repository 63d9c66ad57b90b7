#pragma once

#include <filesystem>

namespace Engine::Paths {

/// The packaged, read-only files, found beside the running program.
const std::filesystem::path& assets();

/// The player's writable folder. Throws `std::logic_error` until it is set, so nothing writes to a guessed place.
const std::filesystem::path& data();
/// Whether there is one: outside a program, as in most tests, there may be none.
bool hasData();
void SetData(std::filesystem::path folder);

} // namespace Engine::Paths

#pragma once

#include <nlohmann/json.hpp>

/// "play-limits.json": what the game's settings and stages let a run do, for the server to hold finishes to.
namespace PlayLimitsFile {

/// Derives the limits from the settings and every stage in the table. Throws `std::runtime_error` for a stage that
/// cannot be loaded.
nlohmann::ordered_json Derive();

/// The file's text, as `Write` leaves it.
std::string Text(const nlohmann::ordered_json& limits);
void Write(const nlohmann::ordered_json& limits);

} // namespace PlayLimitsFile

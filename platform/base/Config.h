#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Json.h"

/// Keys, addresses and identifiers: the packaged "config.json" with the player's own file laid over it.
/// It is changed only before worker threads start. Values may be secrets: never log them.
namespace Engine::Config {

/// Lays a JSON object over what is there. Throws `std::runtime_error`, naming the file, when it cannot be read or when
/// it gives a packaged key a value of another type.
void Overlay(const std::filesystem::path& file);
void Set(const std::string& key, Json value);

/// Null for an unknown key.
const Json& Get(std::string_view key);
/// Empty for an unknown key.
std::string Text(std::string_view key);
std::vector<std::string> Texts(std::string_view key);
bool Flag(std::string_view key);

} // namespace Engine::Config

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Base64 {

/// The standard alphabet, padded with "=".
std::string Encode(std::string_view bytes);
/// Skips white space. None for a foreign character or wrong padding.
std::optional<std::string> Decode(std::string_view text);

/// Writes "+", "/" and "=" as "-", "_" and ",", and leaves every other character alone.
std::string ToWebSafe(std::string text);
std::string FromWebSafe(std::string text);

} // namespace Engine::Base64

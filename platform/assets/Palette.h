#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Color.h"

/// The named colours of "palette.json".
namespace Engine::Palette {

/// Reads a name ("gold") or a "#RRGGBB[AA]" text, with an optional opacity after a colon ("ink:0.6").
std::optional<Color> Parse(std::string_view text);
/// Like `Parse`, but throws `AssetError` for an unknown colour.
Color Get(std::string_view text);

} // namespace Engine::Palette

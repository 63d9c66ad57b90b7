/*
 * Peels an optional opacity suffix off a colour text, then reads what is left as hex digits or
 * looks it up by name in a table that is read once and kept.
 */
#include "platform/assets/Palette.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"

namespace Engine::Palette {

std::optional<Color> Parse(std::string_view text) {
    if (const size_t colon = text.find(':'); colon != text.npos) {
        const std::optional<Color> color = Parse(text.substr(0, colon));
        // Stays -1 unless a number is read. "ink:" leaves the parse pointer at the end already, so
        // only the sign check rejects it.
        float opacity = -1;
        const char* end = text.data() + text.size();
        if (!color || std::from_chars(&text[colon] + 1, end, opacity).ptr != end || opacity < 0) return std::nullopt;
        return color->WithAlpha(opacity);
    }
    if (text.starts_with('#')) return Color::Parse(text);
    static const Json NAMED = Assets::ReadJson("palette.json");
    return Color::Parse(NAMED.value(std::string(text), ""));
}

Color Get(std::string_view text) {
    if (const std::optional<Color> color = Parse(text)) return *color;
    throw AssetError("palette.json: no colour \"" + std::string(text) + "\"");
}

} // namespace Engine::Palette

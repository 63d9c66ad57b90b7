/*
 * Turns hex text into a colour: the length picks the form, and with eight digits the lowest byte
 * becomes alpha, so "#FF000080" is red with alpha 128/255.
 */
#include "platform/base/Color.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? FromRgb(value) : FromRgb(value >> 8, float(value & 255) / 255);
}

} // namespace Engine

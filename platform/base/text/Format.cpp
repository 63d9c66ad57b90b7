/*
 * Expands a pattern in one pass from left to right, copying plain characters and replacing each
 * place with the text of its argument. Values go straight to the output and are not scanned again,
 * so braces in an argument stay plain text.
 */
#include "platform/base/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "platform/base/text/Text.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowBadPattern(std::string_view pattern) {
    throw FormatError("Malformed format pattern, or too few arguments: " + std::string(pattern));
}

/// Sixteen bits keep a mistyped width from asking for gigabytes.
bool ReadPlaceNumber(std::string_view text, int16_t& number) {
    text = Text::Trim(text);
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

/// Cuts `text` at the first `mark` and answers what followed it.
std::string_view CutAt(std::string_view& text, char mark) {
    const size_t position = text.find(mark);
    if (position == text.npos) return {};
    const std::string_view rest = text.substr(position + 1);
    text = text.substr(0, position);
    return rest;
}

} // namespace

std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            text += c;
            continue;
        }
        // Doubled braces are taken first, so "{{{0}}}" puts the value between single braces.
        if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += pattern[++i];
            continue;
        }
        const size_t close = pattern.find('}', i);
        if (c == '}' || close == pattern.npos) ThrowBadPattern(pattern);

        std::string_view place = pattern.substr(i + 1, close - i - 1);
        // The format is cut off before the width, so that a comma inside it, as in "{0:#,##0}", is
        // not taken for the width mark.
        const std::string_view format = CutAt(place, ':');
        const std::string_view widthText = CutAt(place, ',');
        int16_t index = 0, width = 0;
        if (!ReadPlaceNumber(place, index) || index < 0 || size_t(index) >= args.size()) ThrowBadPattern(pattern);
        if (!widthText.empty() && !ReadPlaceNumber(widthText, width)) ThrowBadPattern(pattern);

        const std::string value = args[index].Text(format, culture);
        // A positive width pads on the left and a negative one on the right: "abc" gets two spaces
        // before it for 5 and after it for -5. A longer value is not cut.
        const int padding = width ? std::max(std::abs(width) - int(Text::Utf16Length(value)), 0) : 0;
        text.append(width > 0 ? padding : 0, ' ').append(value).append(width < 0 ? padding : 0, ' ');
        // The loop's own step then moves past the closing brace.
        i = close;
    }
    return text;
}

std::string FormatList(std::string_view pattern, std::span<const std::string> args) {
    return FormatList(Culture::Invariant(), pattern, std::vector<FormatArg>(args.begin(), args.end()));
}

} // namespace Engine

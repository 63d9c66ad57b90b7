/*
 * Converts between UTF-8, UTF-16 and code points, and cuts, joins and maps UTF-8 texts.
 * Conversions and case mapping go character by character: `NextCharacter` reads one and moves the
 * position on, `AppendCharacter` writes one, and both put U+FFFD in place of what is malformed.
 * `Split`, `Join` and `Replace` work on plain bytes instead and pass malformed ones on unchanged.
 */
#include "platform/base/text/Text.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace Engine::Text {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Reads the character at `position` and moves past it.
char32_t NextCharacter(std::string_view text, size_t& position) {
    // `position` must be below the size of `text`. Malformed bytes still move it, so the callers'
    // loops end.
    UChar32 character;
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), position, text.size(), character);
    return char32_t(character);
}

void AppendCharacter(std::string& text, char32_t character) {
    // The macro below checks nothing, so bad values must be replaced before it.
    if (character > 0x10FFFF || U_IS_SURROGATE(character)) character = REPLACEMENT;
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string mapped;
    for (size_t i = 0; i < text.size();) AppendCharacter(mapped, map(NextCharacter(text, i)));
    return mapped;
}

} // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (size_t i = 0; i < text.size();) {
        const char32_t character = NextCharacter(text, i);
        if (U_IS_BMP(character))
            units += char16_t(character);
        else
            units += {U16_LEAD(character), U16_TRAIL(character)};
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size();) {
        UChar32 character;
        // An unpaired surrogate comes out as it is, and `AppendCharacter` replaces it.
        U16_NEXT(units.data(), i, units.size(), character);
        AppendCharacter(text, character);
    }
    return text;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t i = 0; i < text.size();) codePoints += NextCharacter(text, i);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (char32_t character : codePoints) AppendCharacter(text, character);
    return text;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    // Matches `ToUtf16(text).size()` without building it. The call moves `i`, which works inside
    // the macro because `U_IS_BMP` uses its argument once.
    for (size_t i = 0; i < text.size();) length += U_IS_BMP(NextCharacter(text, i)) ? 1 : 2;
    return length;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b". An empty separator would be found at the front without end, so
    // it leaves the text as one piece.
    for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) text.append(i ? separator : "").append(pieces[i]);
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
    // The condition reads one character into `length`, the body drops it, and the reset starts the
    // next read at the front again.
    for (size_t length = 0; !text.empty() && u_isUWhiteSpace(NextCharacter(text, length)); length = 0)
        text.remove_prefix(length);
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    size_t end = 0;
    // The text is read forwards, so `end` moves behind each character that is not white space and
    // stays there over the rest.
    for (size_t i = 0; i < text.size();)
        if (!u_isUWhiteSpace(NextCharacter(text, i))) end = i;
    return text.substr(0, end);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, u_toupper);
}

} // namespace Engine::Text

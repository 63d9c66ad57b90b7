#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Everyday work on UTF-8 texts. In conversions, whatever is not a valid character becomes U+FFFD.
namespace Engine::Text {

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
/// The length that stored formats count.
size_t Utf16Length(std::string_view text);

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Replaces every occurrence, from left to right. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// These drop Unicode white space, and answer a view into `text`.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

/// These map each character to one character, alike in every culture.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

} // namespace Engine::Text

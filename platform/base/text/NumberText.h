#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/text/Culture.h"

namespace Engine {

/// A text that is not what it should be, or a malformed pattern.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Writes numbers; `Format` and `ToText` are the usual way in. A format is one of
///
///     "" or "G"   general: 7 significant digits for a float, 15 for a double, "1E-05" for the very small or large
///     "R"         as many digits as reading it back needs
///     "F2" "N0"   that many decimals, "N" with group separators
///     "E3" "P1"   scientific ("1.235E+006"), per cent
///     "D4" "X2"   integers only: at least that many decimal or hexadecimal digits
///     "#,##0.0#"  a picture: "0" always shows a digit, "#" a significant one, "," groups, other text is copied
///
/// A value is first cut to its 7 or 15 digits, then halves round away from zero. Zero never carries a minus sign.
namespace NumberText {

std::string FromFloat(float value, std::string_view format, const Culture& culture);
std::string FromDouble(double value, std::string_view format, const Culture& culture);
/// From an integer of any length, given as its decimal digits after an optional "-".
std::string FromInteger(std::string_view digits, std::string_view format, const Culture& culture);

/// The digits of an integer text of any length, after "-" when it is negative. Empty when the text is no integer.
std::optional<std::string> IntegerDigits(std::string_view text, const Culture& culture);

} // namespace NumberText

/// Reads an `int`, `int64_t`, `uint32_t`, `uint64_t`, `float` or `double`. White space around it and a leading sign
/// are accepted; for the last two, so are group separators and an exponent. Throws `FormatError` for any other text
/// and `std::overflow_error` for a number that does not fit.
template <class T>
T Parse(std::string_view text, const Culture& culture = Culture::Current());

/// Like `Parse`, but empty where that throws.
template <class T>
std::optional<T> TryParse(std::string_view text, const Culture& culture = Culture::Current());

} // namespace Engine

/*
 * Turns a number as a culture writes it into the plain form that std::from_chars takes, then lets
 * that function judge it. Parse and TryParse share ReadNumber and differ in how they report
 * failure: Parse throws FormatError for what is no number and std::overflow_error for one out of
 * range, while TryParse answers nothing for both.
 */
#include <charconv>
#include <cstdlib>
#include <type_traits>

#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"

namespace Engine {
namespace {

bool TakeMark(std::string_view& text, std::string_view mark) {
    // An empty mark would match everywhere and could keep the group loop of PlainReal from ending.
    if (mark.empty() || !text.starts_with(mark)) return false;
    text.remove_prefix(mark.size());
    return true;
}

/// Answers "-" or nothing. The ASCII minus is understood in every culture.
std::string TakeSign(std::string_view& text, const Culture& culture) {
    if (TakeMark(text, culture.minusSign) || TakeMark(text, "-")) return "-";
    // A plus is dropped, since std::from_chars does not accept one in front.
    TakeMark(text, "+");
    return "";
}

std::string_view TakeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

/// The text as `std::from_chars` reads it, or nothing when it is no number.
std::optional<std::string> PlainReal(std::string_view text, const Culture& culture) {
    text = Text::Trim(text);
    const std::string sign = TakeSign(text, culture);
    if (text == "NaN" || text == "Infinity") return sign + std::string(text);

    std::string mantissa(TakeDigits(text));
    // The decimal separator is tested first, so it wins if both marks are the same. Group sizes
    // are not checked. In German, "1.234,5" becomes "1234.5".
    while (!mantissa.empty() && !text.starts_with(culture.decimalSeparator) && TakeMark(text, culture.groupSeparator))
        mantissa += TakeDigits(text);
    if (TakeMark(text, culture.decimalSeparator)) mantissa.append(".").append(TakeDigits(text));
    if (TakeMark(text, "e") || TakeMark(text, "E")) {
        mantissa += "e" + TakeSign(text, culture);
        mantissa += TakeDigits(text);
    }
    return text.empty() ? std::optional(sign + mantissa) : std::nullopt;
}

/// Whether a number that its type cannot hold is too small rather than too large.
bool IsTiny(std::string_view plain) {
    const std::string_view mantissa = plain.substr(0, plain.find('e'));
    const double point = double(std::min(mantissa.find('.'), mantissa.size()));
    const double exponent = mantissa == plain ? 0 : std::atof(std::string(plain.substr(mantissa.size() + 1)).c_str());
    // Estimates the power of ten from the place of the first nonzero digit: "1e-400" gives 1 - 0 -
    // 400, which is tiny, and "1e400" gives 401. A sign shifts both positions alike and cancels
    // out.
    return point - double(mantissa.find_first_of("123456789")) + exponent < 0;
}

template <class T>
std::errc ReadNumber(std::string_view text, const Culture& culture, T& value) {
    const auto plain = std::is_integral_v<T> ? NumberText::IntegerDigits(text, culture) : PlainReal(text, culture);
    if (!plain) return std::errc::invalid_argument;
    // For unsigned types std::from_chars knows no minus, so "-5" would pass for a malformed text
    // instead of a number out of range.
    if (std::is_unsigned_v<T> && plain->starts_with('-')) return std::errc::result_out_of_range;

    const char* end = plain->data() + plain->size();
    const auto read = std::from_chars(plain->data(), end, value);
    if (read.ptr != end) return std::errc::invalid_argument;
    // A number too small for its type counts as zero. On an error std::from_chars leaves `value`
    // alone, so the callers must start it at zero.
    if (std::is_floating_point_v<T> && read.ec == std::errc::result_out_of_range && IsTiny(*plain)) return {};
    return read.ec;
}

} // namespace

std::optional<std::string> NumberText::IntegerDigits(std::string_view text, const Culture& culture) {
    text = Text::Trim(text);
    const std::string sign = TakeSign(text, culture);
    const std::string_view digits = TakeDigits(text);
    // Whole numbers take no group separators: "1,000" gives nothing. The count of digits is not
    // limited here; the range is left to the caller.
    if (digits.empty() || !text.empty()) return std::nullopt;
    return sign + std::string(digits);
}

template <class T>
T Parse(std::string_view text, const Culture& culture) {
    T value = 0;
    const std::errc error = ReadNumber(text, culture, value);
    // The text stays out of the message: it may be a deciphered value, and errors are logged.
    if (error == std::errc::result_out_of_range) throw std::overflow_error("The number is too large for its type");
    if (error != std::errc()) throw FormatError("The text is not a number");
    return value;
}

template <class T>
std::optional<T> TryParse(std::string_view text, const Culture& culture) {
    T value = 0;
    return ReadNumber(text, culture, value) == std::errc() ? std::optional(value) : std::nullopt;
}

// The templates are defined in a source file, so other sources can link only against the types
// listed below.
#define PARSES(T)                                          \
    template T Parse<T>(std::string_view, const Culture&); \
    template std::optional<T> TryParse<T>(std::string_view, const Culture&);
PARSES(int)
PARSES(int64_t)
PARSES(uint32_t)
PARSES(uint64_t)
PARSES(float)
PARSES(double)
#undef PARSES

} // namespace Engine

/*
 * Turns floats, doubles and integers of any length into text by way of one decimal form, so that
 * they share rounding and layout. Real values are spelled out by `std::to_chars`, integers arrive
 * as digits; both become a `Decimal` that `Write` passes to the routine for its format, while "R"
 * takes reals straight to `General`. Those routines round their own copy before cutting it into
 * strings, because rounding can move the point. Plain, padded and hexadecimal integers never
 * become a `Decimal`.
 */
#include "platform/base/text/NumberText.h"

#include <gmpxx.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine::NumberText {
namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
/// Far more than any format shows, so that rounding these digits again is as good as rounding the exact value.
constexpr int EXACT_DIGITS = 40;

/// The number 0.`digits` times ten to the `point`. The digits neither start nor end with a zero; zero has none.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    /// Keeps `count` digits, rounding a half away from zero.
    void Round(int count) {
        // Digits "996" with point 1 are 9.96; a count of 2 leaves "99", which `Increment` turns
        // into "1" with point 2, or 10. A negative count means the value is below a tenth of the
        // last place kept, so it becomes zero.
        if (count < int(digits.size())) {
            const bool up = count >= 0 && digits[count] >= '5';
            digits.resize(std::max(count, 0));
            if (up) Increment();
        }
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) *this = {};
    }

    void Increment() {
        // Nines at the end would carry into zeros, which are not stored. If all digits were nines,
        // a new first digit moves the point up by one.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "0";
            ++point;
        }
        ++digits.back();
    }

    /// `count` digits from position `first` on, with zeros beyond both ends.
    std::string Slice(int first, int count) const {
        std::string slice;
        for (int i = first; i < first + count; ++i) slice += i >= 0 && i < int(digits.size()) ? digits[i] : '0';
        return slice;
    }

    std::string Whole(int leastDigits) const {
        const int count = std::max(point, leastDigits);
        return Slice(point - count, count);
    }
    int decimals() const { return std::max(int(digits.size()) - point, 0); }
    std::string Sign(const Culture& culture) const { return negative ? culture.minusSign : ""; }
};

/// A letter and an optional number, such as "N0". The letter is 0 for a picture.
struct StandardFormat {
    char letter = 'G';
    bool lowerCase = false;
    std::optional<int> precision;

    explicit StandardFormat(std::string_view format) {
        if (format.empty()) return;
        const auto first = static_cast<unsigned char>(format[0]);
        const bool standard =
            std::isalpha(first) && format.size() <= 3 && format.find_first_not_of("0123456789", 1) == format.npos;
        letter = standard ? char(std::toupper(first)) : 0;
        lowerCase = std::islower(first);
        if (standard && format.size() > 1) precision = std::stoi(std::string(format.substr(1)));
    }
};

std::string Grouped(std::string whole, const Culture& culture) {
    // Works from the right, so an insertion leaves the positions still to come in place. Sizes 3
    // and 2 with a comma turn "1234567" into "12,34,567"; a size of 0 ends the grouping.
    int size = culture.firstGroupSize;
    for (int position = int(whole.size()) - size; size > 0 && position > 0; position -= size) {
        whole.insert(position, culture.groupSeparator);
        size = culture.otherGroupSize;
    }
    return whole;
}

std::string Fraction(const std::string& digits, const Culture& culture) {
    return digits.empty() ? "" : culture.decimalSeparator + digits;
}

std::string Fixed(Decimal number, int decimals, bool grouped, const Culture& culture) {
    // The argument uses the old point and the lines after it the new one: 9.96 at one decimal
    // rounds to "1" with point 2, giving "10.0".
    number.Round(number.point + decimals);
    return number.Sign(culture) + (grouped ? Grouped(number.Whole(1), culture) : number.Whole(1)) +
           Fraction(number.Slice(number.point, decimals), culture);
}

std::string Scientific(Decimal number, int decimals, int exponentDigits, bool lowerCase, const Culture& culture) {
    number.Round(decimals + 1);
    // Zero has point 0, which would otherwise show as an exponent of -1.
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    std::string power = std::to_string(std::abs(exponent));
    power.insert(0, std::max(exponentDigits - int(power.size()), 0), '0');
    return number.Sign(culture) + number.Slice(0, 1) + Fraction(number.Slice(1, decimals), culture) +
           (lowerCase ? "e" : "E") + (exponent < 0 ? culture.minusSign : "+") + power;
}

std::string General(Decimal number, int precision, bool lowerCase, const Culture& culture) {
    // Rounding can decide the notation: 9999999.6 at 7 digits becomes "1" with point 8 and is
    // written "1E+07". At the small end, 0.0001 has point -3 and stays plain, while 0.00001 gives
    // "1E-05".
    number.Round(precision);
    if (number.point > precision || number.point < -3)
        return Scientific(number, int(number.digits.size()) - 1, 2, lowerCase, culture);
    return Fixed(number, number.decimals(), false, culture);
}

std::string Pictured(Decimal number, std::string_view picture, const Culture& culture) {
    const size_t first = picture.find_first_of("0#.");
    if (first == picture.npos) return std::string(picture);
    const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view places = picture.substr(first, end - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));

    // Digits are compulsory from the leftmost "0" of the whole part to the rightmost "0" of the
    // fraction. "#,##0.0#" asks for one on either side, so 1234.5 gives "1,234.5".
    const std::string_view forced = whole.substr(std::min(whole.find('0'), whole.size()));
    const int leastWhole = int(forced.size() - std::ranges::count(forced, ','));
    const int leastDecimals = int(fraction.rfind('0') + 1);
    // Scaling comes before rounding, so that the decimals belong to the percentage: 0.1234 with
    // "0.0%" gives "12.3%".
    if (picture.find('%') != picture.npos) number.point += 2;
    number.Round(number.point + int(fraction.size()));

    const std::string digits = number.Whole(leastWhole);
    return number.Sign(culture) + std::string(picture.substr(0, first)) +
           (whole.find(',') != whole.npos ? Grouped(digits, culture) : digits) +
           Fraction(number.Slice(number.point, std::max(leastDecimals, number.decimals())), culture) +
           std::string(picture.substr(end));
}

/// `precision` is the number of digits that the value's type holds.
std::string Write(Decimal number, int precision, std::string_view format, const Culture& culture) {
    const StandardFormat standard(format);
    if (standard.letter == 'G')
        return General(number, standard.precision > 0 ? *standard.precision : precision, standard.lowerCase, culture);
    if (standard.letter == 'E')
        return Scientific(number, standard.precision.value_or(6), 3, standard.lowerCase, culture);

    // The double 2.675 is really a little less, about 2.67499999999999982. Cutting it to 15 digits
    // first restores 2.675, so that two decimals give 2.68.
    number.Round(precision);
    switch (standard.letter) {
        case 0: return Pictured(number, format, culture);
        case 'F': return Fixed(number, standard.precision.value_or(2), false, culture);
        case 'N': return Fixed(number, standard.precision.value_or(2), true, culture);
        case 'P': number.point += 2; return Fixed(number, standard.precision.value_or(2), true, culture) + " %";
        default: throw FormatError("Unknown number format: " + std::string(format));
    }
}

template <class Real>
std::string WriteReal(Real value, int precision, std::string_view format, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return (value < 0 ? culture.minusSign : "") + "Infinity";

    const bool roundTrip = StandardFormat(format).letter == 'R';
    char buffer[EXACT_DIGITS + 16];
    const auto style = std::chars_format::scientific;
    const auto written = roundTrip ? std::to_chars(buffer, std::end(buffer), std::abs(value), style)
                                   : std::to_chars(buffer, std::end(buffer), std::abs(value), style, EXACT_DIGITS);
    std::string text(buffer, written.ptr);
    std::erase(text, '.');
    const size_t mark = text.find('e');
    // 1250 arrives as "125" and zeros with exponent 3. That exponent counts from behind the first
    // digit and `point` from before it, hence the one added. `Round` then only strips zeros, since
    // `mark` is the number of digits.
    Decimal number{value < 0, text.substr(0, mark), std::stoi(text.substr(mark + 1)) + 1};
    number.Round(int(mark));

    // The shortest exact text may need more digits than `precision`, and `General` must not round
    // them away.
    if (roundTrip) return General(number, std::max(precision, int(number.digits.size())), false, culture);
    return Write(number, precision, format, culture);
}

} // namespace

std::string FromFloat(float value, std::string_view format, const Culture& culture) {
    return WriteReal(value, FLOAT_DIGITS, format, culture);
}

std::string FromDouble(double value, std::string_view format, const Culture& culture) {
    return WriteReal(value, DOUBLE_DIGITS, format, culture);
}

std::string FromInteger(std::string_view digits, std::string_view format, const Culture& culture) {
    const bool negative = digits.starts_with('-');
    std::string magnitude(digits.substr(negative));
    const StandardFormat standard(format);
    // A negative value keeps its minus sign: -255 gives "-FF", or "-ff" for "x". The conversion
    // precedes `length`, because padding counts the digits shown.
    if (standard.letter == 'X') magnitude = mpz_class(magnitude, 10).get_str(standard.lowerCase ? 16 : -16);

    const int length = int(magnitude.size());
    if (format.empty() || standard.letter == 'D' || standard.letter == 'X' || standard.letter == 'R') {
        magnitude.insert(0, std::max(standard.precision.value_or(0) - length, 0), '0');
        return negative ? culture.minusSign + magnitude : magnitude;
    }
    // `digits` must come without leading zeros, as `Round` strips only those at the end. With
    // `length` as the precision, `Write` cuts nothing on its own.
    Decimal number{negative, std::move(magnitude), length};
    number.Round(length);
    return Write(std::move(number), length, format, culture);
}

} // namespace Engine::NumberText

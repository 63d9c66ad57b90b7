/*
 * Keeps decimal numbers as a whole mantissa times a power of ten, with GMP integers for both. Text
 * and doubles are first turned into such a pair, and the constructors here all end in Simplify,
 * which leaves one form for each value. Equality and hashing rely on that and compare the fields
 * directly. Addition, subtraction and multiplication are exact, while division cuts its result. An
 * undefined operand makes the result of arithmetic undefined.
 */
#include "framework/core/numbers/BigNumber.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "platform/base/text/Format.h"

namespace Tavrin {

using Engine::BigInt;

namespace {

BigNumber Undefined() {
    return {0, 0, true};
}

/// GMP ends the process when a number outgrows it, so such a request is refused first.
int DigitCount(const BigInt& count) {
    if (!count.fits_sint_p()) throw std::overflow_error("The number has too many digits");
    return int(count.get_si());
}

BigInt WithZeros(const BigInt& value, const BigInt& zeros) {
    return value * Engine::PowerOfTen(DigitCount(zeros));
}

std::string Digits(const BigInt& value) {
    return BigInt(abs(value)).get_str();
}

BigNumber ReadDecimal(std::string_view text) {
    const auto require = [](bool valid) {
        if (!valid) throw std::invalid_argument("Not Valid String for BigInteger Class");
    };
    require(!text.empty() && text.find(' ') == text.npos);
    const bool negative = text.starts_with('-');
    const size_t mark = text.find_first_of("eE");
    const std::optional<int> power =
        mark == text.npos ? 0 : Engine::TryParse<int>(text.substr(mark + 1), Engine::Culture::Invariant());

    // The leading zero lets ".5" pass as "0.5". For "-12.5e3" the digits become "0125" with one
    // place after the point, so the result is -125 with exponent 3 - 1 = 2.
    std::string digits = "0" + std::string(text.substr(0, mark).substr(negative));
    const size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);
    require(power && digits.find_first_not_of("0123456789") == digits.npos);
    // Base 10 is named because GMP would otherwise take the leading zero as a sign of octal.
    return {BigInt(digits, 10) * (negative ? -1 : 1), BigInt(*power) - (digits.size() - point), false};
}

BigNumber ExactValue(double value) {
    if (!std::isfinite(value)) return Undefined();
    constexpr int BITS = std::numeric_limits<double>::digits;
    int twos = 0;
    // Scales the fraction to a whole number, so the value is exactly `whole` times two to the
    // `twos`. A double such as 0.1 therefore yields its long binary value, not the short decimal.
    const BigInt whole(std::ldexp(std::frexp(value, &twos), BITS));
    twos -= BITS;
    if (twos >= 0) return {whole << twos, 0, false};
    // Ten to the c holds two to the c, so this shift loses nothing.
    return {WithZeros(whole, -twos) >> -twos, twos, false};
}

} // namespace

BigNumber::BigNumber(BigInt numBase, BigInt numExp, bool isUndefinded)
    : mantissa(std::move(numBase)), exponent(std::move(numExp)), isUndefinded(isUndefinded) {
    Simplify();
}

BigNumber::BigNumber(std::string_view number) : BigNumber(ReadDecimal(number)) {}

BigNumber::BigNumber(double value, bool useDoubleToString)
    : BigNumber(useDoubleToString ? ReadDecimal(Engine::ToInvariantText(value)) : ExactValue(value)) {}

// Moves trailing zeros from the mantissa into the exponent: 1200 with exponent 0 becomes 12 with
// exponent 2. mpz_remove divides them out in place and answers how many there were. Zero gets
// exponent 0 so that all zeros compare equal.
void BigNumber::Simplify() {
    if (isUndefinded) return;
    if (mantissa == 0)
        exponent = 0;
    else
        exponent += mpz_remove(mantissa.get_mpz_t(), mantissa.get_mpz_t(), BigInt(10).get_mpz_t());
}

std::string BigNumber::ToString() const {
    if (isUndefinded) return "undefined";
    std::string text = Digits(mantissa);
    const size_t places = DigitCount(abs(exponent));
    if (exponent >= 0) {
        text.append(places, '0');
    } else {
        // Pads until the text has as many digits as there are places. For 5 with exponent -3 it
        // adds two zeros, and the point goes in front: ".005".
        text.insert(0, places - std::min(places, text.size()), '0');
        text.insert(text.size() - places, ".");
    }
    return mantissa < 0 ? "-" + text : text;
}

size_t BigNumber::GetHashCode() const {
    const std::hash<std::string> hash;
    return hash(mantissa.get_str(16)) + hash(exponent.get_str(16)) + isUndefinded;
}

BigNumber BigNumber::operator+(const BigNumber& other) const {
    if (isUndefinded || other.isUndefinded) return Undefined();
    // Brings both numbers to the smaller exponent, so nothing is lost. For 12e2 + 5e-1 that is
    // 12000 + 5 with exponent -1. Exponents far apart make a huge mantissa, or throw in
    // DigitCount.
    const BigInt least = std::min(exponent, other.exponent);
    return {WithZeros(mantissa, exponent - least) + WithZeros(other.mantissa, other.exponent - least), least, false};
}

BigNumber BigNumber::operator-(const BigNumber& other) const {
    return *this + BigNumber(-other.mantissa, other.exponent, other.isUndefinded);
}

BigNumber BigNumber::operator*(const BigNumber& other) const {
    if (isUndefinded || other.isUndefinded) return Undefined();
    return {mantissa * other.mantissa, exponent + other.exponent, false};
}

BigNumber BigNumber::operator/(const BigNumber& other) const {
    if (isUndefinded || other.isUndefinded || other.mantissa == 0) return Undefined();
    // Zeros are added to the dividend because the division below drops the remainder. For 1 / 3
    // the shortfall is 0, but 1 is less than 3, so one more zero makes up for the digit the
    // quotient would lack. The exponent then gives the zeros back.
    const int shortfall = int(Digits(other.mantissa).size()) - int(Digits(mantissa).size());
    int zeros = std::max(shortfall + DIGITS_RESOLUTION, 0);
    if (shortfall >= 0 && abs(WithZeros(mantissa, shortfall)) < abs(other.mantissa)) ++zeros;
    return {WithZeros(mantissa, zeros) / other.mantissa, exponent - zeros - other.exponent, false};
}

std::partial_ordering BigNumber::operator<=>(const BigNumber& other) const {
    const BigNumber difference = *this - other;
    return difference.isUndefinded ? std::partial_ordering::unordered : sgn(difference.mantissa) <=> 0;
}

bool BigNumber::operator==(const BigNumber& other) const {
    // An undefined number equals nothing, not even itself, in line with the unordered result of
    // the comparison above.
    return !isUndefinded && !other.isUndefinded && mantissa == other.mantissa && exponent == other.exponent;
}

} // namespace Tavrin

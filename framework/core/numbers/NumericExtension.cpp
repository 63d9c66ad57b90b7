/*
 * Writes large amounts as a short figure with a unit, and holds the numeric helpers that this
 * needs. The short form reads the power of ten from rounded text, and that power picks both the
 * unit and the divisor, so the two must stay in step. The quotient then goes through
 * `DivideAndReturnDouble`, which falls back to big integer division where a double would overflow.
 */
#include "framework/core/numbers/NumericExtension.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "framework/core/math/MathUtil.h"
#include "framework/core/text/GlobalizationExtension.h"
#include "platform/base/text/Text.h"

namespace Tavrin::NumericExtension {

using Engine::BigInt;

const std::array<std::string, 83> exponents = [] {
    std::array<std::string, 83> units = {"", "K", "M", "B", "T"};
    // Index 5 gives "aa", 31 gives "ba" and 82, the last, gives "cz".
    for (size_t i = 5; i < units.size(); ++i) units[i] = {char('a' + (i - 5) / 26), char('a' + (i - 5) % 26)};
    return units;
}();
const BigInt bnDoublePrecision = Engine::PowerOfTen(doubleMaxScale);
const BigInt bnDoubleMaxValue(std::numeric_limits<double>::max());
// Must stay below `bnDoubleMaxValue`, because globals in one source file are initialized from top
// to bottom.
const BigInt bnDoubleMinValue = -bnDoubleMaxValue;

namespace {

constexpr int SHORT_FORM_FROM = 1'000'000;

// GMP answers a zero divisor with a fatal signal instead of an exception, so integer divisions
// check here first.
void RequireDivisor(const BigInt& divisor) {
    if (divisor == 0) throw std::domain_error("Division by zero");
}

// Ignores the sign, and gives 1 for zero.
int BitLength(const BigInt& value) {
    return int(mpz_sizeinbase(value.get_mpz_t(), 2));
}

} // namespace

std::string FormatNumber(int n) {
    return GlobalizationExtension::ToStringC(n, "N0");
}

std::string FormatNumber(const BigInt& n) {
    // Negative amounts of any size end here too.
    if (n < SHORT_FORM_FROM) return GlobalizationExtension::ToStringC(n, "N0");

    // The unit follows the rounded amount, so that 999,999,999 becomes "1,000B".
    const std::string rounded = Engine::ToInvariantText(n, "E3");
    // 12,345,678 has the exponent 7, which gives the unit "M" and, cut to a multiple of 3, the
    // divisor 10^6. The amount 12.346 then ends as "12,346M".
    const int exponent = std::stoi(rounded.substr(rounded.find('E') + 1));
    const std::string unit = GetExponent(exponent);
    const std::string amount = Engine::ToText(DivideAndReturnDouble(n, Engine::PowerOfTen(RoundTo(exponent, 3))), "N3");

    const Engine::Culture& marks = GlobalizationUtil::isFixedNumberDecimalSeparator
                                       ? GlobalizationUtil::displayCulture()
                                       : Engine::Culture::Invariant();
    return Engine::Text::Replace(amount, marks.decimalSeparator, marks.groupSeparator) + unit;
}

std::string GetExponent(int exp) {
    // The sign needs its own test, since -1 / 3 is 0 and would pass as the first unit.
    if (exp < 0 || size_t(exp / 3) >= exponents.size())
        throw std::out_of_range("There is no unit for that power of ten");
    return exponents[exp / 3];
}

bool SafeEquals(float a, float b, float threshold) {
    return MathUtil::IsSame(a, b, threshold);
}

bool Tolerance(float n, float other, float tolerance) {
    return MathUtil::IsSame(n, other, tolerance);
}

bool Between(int n, int min, int max) {
    return min <= n && n <= max;
}

bool Between(float n, float min, float max) {
    return min <= n && n <= max;
}

float MapRange(float n, float min1, float max1, float min2, float max2) {
    return (n - min1) / (max1 - min1) * (max2 - min2) + min2;
}

int MapRange(int n, int min1, int max1, int min2, int max2) {
    // Subtracting in 64 bits keeps ranges wider than an int from overflowing.
    const auto span = [](int from, int to) { return float(int64_t(to) - from); };
    return Engine::RoundToInt(span(min1, n) / span(min1, max1) * span(min2, max2) + float(min2));
}

int RoundTo(int n, int to) {
    // 7 to a multiple of 3 gives 6, and -7 gives -6. The 64-bit division also covers the lowest
    // int divided by -1.
    return to == 0 ? 0 : int(int64_t(n) / to * to);
}

double DivideAndReturnDouble(const BigInt& x, const BigInt& y) {
    // Here a zero divisor follows floating-point rules, giving infinity or NaN without a throw.
    if (SafeCastToDouble(x) && SafeCastToDouble(y)) return x.get_d() / y.get_d();

    RequireDivisor(y);
    const double sign = (x < 0) != (y < 0) ? -1 : 1;
    // The scaling keeps up to 308 decimals through the integer division, and the loop drops digits
    // until the rest fits. For 10^400 / 10^399 the scaled 10^309 is too large, so 10^308 / 10^307
    // gives 10.
    BigInt scaled = abs(x * bnDoublePrecision / y);
    for (int scale = doubleMaxScale; scale > 0; --scale, scaled /= 10)
        if (SafeCastToDouble(scaled)) return sign * scaled.get_d() / std::pow(10.0, scale);
    return sign * std::numeric_limits<double>::infinity();
}

bool SafeCastToDouble(const BigInt& value) {
    return bnDoubleMinValue <= value && value <= bnDoubleMaxValue;
}

int BitCount(const BigInt& value) {
    // The extra byte step leaves room for the sign bit: -128 takes 8 bits and -129 takes 16.
    return value >= 0 ? BitLength(value) : (BitLength(~value) / 8 + 1) * 8;
}

// Extended Euclid: `inverse` times the original value stays congruent to `previous`, modulo `mod`.
// For 3 and 7 the loop ends with -2, which is lifted to 5, and 3 * 5 = 15 leaves 1.
BigInt ModInverse(BigInt value, const BigInt& mod) {
    RequireDivisor(mod);
    BigInt previous = mod, inverse = 0, next = 1;
    while (value > 0) {
        const BigInt quotient = previous / value;
        previous = std::exchange(value, BigInt(previous % value));
        inverse = std::exchange(next, BigInt(inverse - quotient * next));
    }
    // The remainder takes the sign of the dividend, so it can still be negative here.
    inverse %= mod;
    return inverse < 0 ? BigInt((inverse + mod) % mod) : inverse;
}

} // namespace Tavrin::NumericExtension

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/base/BigInt.h"

/// The display text of amounts, and small numeric helpers.
namespace Tavrin::NumericExtension {

/// The unit of each third power of ten: "", "K", "M", "B", "T", then "aa" to "cz".
extern const std::array<std::string, 83> exponents;
/// The most decimal places by which `DivideAndReturnDouble` scales a quotient that a double cannot hold.
inline constexpr int doubleMaxScale = 308;
/// Ten to the `doubleMaxScale`.
extern const Engine::BigInt bnDoublePrecision;
/// The largest finite double, and its negative, exactly.
extern const Engine::BigInt bnDoubleMaxValue;
extern const Engine::BigInt bnDoubleMinValue;

/// In full, with group separators.
std::string FormatNumber(int n);
/// In full below one million, and from there with three decimals after a comma and a unit: 1234567 is "1,235M".
/// Throws `std::out_of_range` past the last unit.
std::string FormatNumber(const Engine::BigInt& n);
inline std::string FormatNumber(int64_t n) {
    return FormatNumber(Engine::BigInt(n));
}

/// The unit for a power of ten from 0 to 248. Throws `std::out_of_range` for any other.
std::string GetExponent(int exp);

bool SafeEquals(float a, float b, float threshold = 0.001f);
bool Tolerance(float n, float other, float tolerance);
/// Both bounds are included.
bool Between(int n, int min, int max);
bool Between(float n, float min, float max);
/// Carries `n` from the first range over to the second, without clamping.
float MapRange(float n, float min1, float max1, float min2, float max2);
int MapRange(int n, int min1, int max1, int min2, int max2);
/// The multiple of `to` that is reached going toward zero; 0 when `to` is.
int RoundTo(int n, int to);

/// Works for operands beyond the range of a double too; dividing one of those by 0 throws `std::domain_error`.
double DivideAndReturnDouble(const Engine::BigInt& x, const Engine::BigInt& y);
bool SafeCastToDouble(const Engine::BigInt& value);
/// The length in bits, at least 1. A negative value counts the whole bytes of its two's complement.
int BitCount(const Engine::BigInt& value);
/// Meaningful only for a positive value that shares no factor with `mod`. A `mod` of 0 throws `std::domain_error`.
Engine::BigInt ModInverse(Engine::BigInt value, const Engine::BigInt& mod);

} // namespace Tavrin::NumericExtension

#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "platform/base/BigInt.h"

namespace Tavrin {

/// A decimal number of any size: `numBase` times ten to the `numExp`, with no trailing zero in `numBase`. Sums,
/// differences and products are exact. An undefined number spreads through arithmetic and makes every comparison
/// false, even `!=`.
class BigNumber {
public:
    /// The least number of significant digits in a quotient.
    static constexpr int DIGITS_RESOLUTION = 20;

    BigNumber(Engine::BigInt numBase, Engine::BigInt numExp, bool isUndefinded);
    /// Reads texts like "-1.5e3". Throws `std::invalid_argument` for any other.
    explicit BigNumber(std::string_view number);
    /// The value that the double's text shows, or else its exact binary value (undefined when it is not finite).
    BigNumber(double value, bool useDoubleToString);

    /// Whether the double's text shows its exact value.
    static bool IsToStringCorrect(double value) { return BigNumber(value, false) == BigNumber(value, true); }

    const Engine::BigInt& numBase() const { return mantissa; }
    const Engine::BigInt& numExp() const { return exponent; }
    bool IsUndefined() const { return isUndefinded; }

    /// Strips the trailing zeros of `numBase` into `numExp`, and gives zero the exponent 0. Every number is built in
    /// this form, so that equal values have equal parts.
    void Simplify();
    void CopyFrom(const BigNumber& value) { *this = value; }
    /// Plain digits, with no zero before the point: "-.5".
    std::string ToString() const;
    size_t GetHashCode() const;

    BigNumber operator+(const BigNumber& other) const;
    BigNumber operator-(const BigNumber& other) const;
    BigNumber operator*(const BigNumber& other) const;
    /// Cut, not rounded. Undefined for a divisor of 0.
    BigNumber operator/(const BigNumber& other) const;

    std::partial_ordering operator<=>(const BigNumber& other) const;
    bool operator==(const BigNumber& other) const;
    bool operator!=(const BigNumber& other) const { return !isUndefinded && !other.isUndefinded && !(*this == other); }

private:
    Engine::BigInt mantissa;
    Engine::BigInt exponent;
    bool isUndefinded = false;
};

} // namespace Tavrin

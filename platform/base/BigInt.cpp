/*
 * Converts text to big integers, leaving the culture's notation to NumberText and the arithmetic
 * to GMP.
 */
#include "platform/base/BigInt.h"

#include "platform/base/text/NumberText.h"

namespace Engine {

BigInt ParseBigInt(std::string_view text, const Culture& culture) {
    if (auto value = TryParseBigInt(text, culture)) return *value;
    throw FormatError("The text is not an integer");
}

std::optional<BigInt> TryParseBigInt(std::string_view text, const Culture& culture) {
    const auto digits = NumberText::IntegerDigits(text, culture);
    // The base is given explicitly because GMP's default would read a leading 0 as octal, making
    // "010" 8.
    return digits ? std::optional(BigInt(*digits, 10)) : std::nullopt;
}

BigInt PowerOfTen(unsigned long exponent) {
    BigInt power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

} // namespace Engine

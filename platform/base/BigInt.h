#pragma once

#include <gmpxx.h>

#include <optional>
#include <string_view>

#include "platform/base/text/Culture.h"

namespace Engine {

/// A signed integer of any size. Division truncates toward zero, and dividing by zero ends the process: check first.
/// Its operators answer lazy expressions, so keep a result in a `BigInt`, never in an `auto`.
using BigInt = mpz_class;

/// Reads decimal digits after an optional sign. Throws `FormatError` for any other text.
BigInt ParseBigInt(std::string_view text, const Culture& culture = Culture::Current());
std::optional<BigInt> TryParseBigInt(std::string_view text, const Culture& culture = Culture::Current());

BigInt PowerOfTen(unsigned long exponent);

} // namespace Engine

#pragma once

#include <string>
#include <string_view>

/// Alphabets and random texts for the codecs.
namespace Tavrin::BaseEncoding::StringGenerator {

inline constexpr std::string_view LettersAndDigits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// The first characters that are neither control characters nor white space. Throws `std::out_of_range` for a negative
/// count, and for more than there are below U+10000.
std::string GetAlphabet(int charsCount);

/// Drawn from `LettersAndDigits`, or else from all of printable ASCII. Not fit for secrets.
std::string GetRandom(int size, bool onlyLettersAndDigits);

} // namespace Tavrin::BaseEncoding::StringGenerator

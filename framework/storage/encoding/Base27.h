#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavrin {

/// Writes a number as a short code, most significant digit first. Whatever the name says, the base is the number of
/// characters that it is given.
class Base27 {
public:
    /// Throws `std::invalid_argument` for fewer than two characters.
    explicit Base27(std::string_view chars);

    /// Throws `std::out_of_range` for a negative number.
    std::string Encode(int64_t num) const;
    /// Throws `Engine::FormatError` for a foreign character, and `std::overflow_error` for a code that is too large.
    int64_t Decode(std::string_view str) const;

private:
    std::u32string chars;
};

} // namespace Tavrin

/*
 * Converts non-negative numbers to and from positional notation over a given set of characters.
 * `Encode` peels digits off the low end and `Decode` folds them back from the high end, both using
 * a character's position as its value.
 */
#include "framework/storage/encoding/Base27.h"

#include <stdexcept>

#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"

namespace Tavrin {

Base27::Base27(std::string_view digits) : chars(Engine::Text::ToCodePoints(digits)) {
    // With a single character the division in `Encode` would never bring a number down to zero.
    if (chars.size() < 2) throw std::invalid_argument("A code needs at least two characters to choose from");
}

std::string Base27::Encode(int64_t num) const {
    if (num < 0) throw std::out_of_range("A negative number has no code");
    std::u32string code;
    // The body runs at least once, so 0 becomes the first character. Over "abc", 5 gives 'c' (5 %
    // 3 = 2), then 'b' in front: "bc".
    do {
        code.insert(code.begin(), chars[num % std::ssize(chars)]);
        num /= std::ssize(chars);
    } while (num > 0);
    return Engine::Text::FromCodePoints(code);
}

// An empty code gives 0, and leading zero digits change nothing.
int64_t Base27::Decode(std::string_view str) const {
    int64_t num = 0;
    for (const char32_t character : Engine::Text::ToCodePoints(str)) {
        const size_t position = chars.find(character);
        if (position == chars.npos) throw Engine::FormatError("The code holds a foreign character");
        const auto digit = static_cast<int64_t>(position);
        // Tested before multiplying, because signed overflow is undefined.
        if (num > (INT64_MAX - digit) / std::ssize(chars)) throw std::overflow_error("The code is too large");
        num = num * std::ssize(chars) + digit;
    }
    return num;
}

} // namespace Tavrin

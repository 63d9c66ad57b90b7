/*
 * Packs bytes into a bit queue, lowest bits first, and trades 13 or 14 bits at a time for two
 * digits. `Encode` and `Decode` both ask `PairWidth` for the width, so it is never stored in the
 * text and the two must keep using the same rule.
 */
#include "framework/storage/encoding/Base91.h"

#include "platform/base/text/NumberText.h"

namespace Tavrin::BaseEncoding {
namespace {

/// Two digits reach 88 beyond what 13 bits hold, which leaves room for a 14th bit above the smallest values.
int PairWidth(uint32_t bits) {
    // Two digits reach 8280, which is 8192 + 88. Values 0 to 88 and 8192 to 8280 therefore count
    // as 14 bits, and 89 to 8191 as 13.
    return (bits & 8191) > 88 ? 13 : 14;
}

} // namespace

Base91::Base91(std::string_view alphabet, char32_t special, TextEncoding textEncoding)
    : Base(91, alphabet, special, std::move(textEncoding)) {
    blockBitsCount = 13;
    blockCharsCount = 2;
}

std::string Base91::Encode(std::string_view bytes) const {
    Digits digits;
    uint32_t queue = 0;
    int queued = 0;
    for (const uint8_t byte : bytes) {
        queue |= uint32_t{byte} << queued;
        queued += 8;
        // `PairWidth` may choose 14 bits, so at least that many must be waiting.
        if (queued <= 13) continue;
        const int width = PairWidth(queue);
        const uint32_t pair = queue & ((1u << width) - 1);
        digits.insert(digits.end(), {pair % 91, pair / 91});
        queue >>= width;
        queued -= width;
    }
    if (queued > 0) digits.push_back(queue % 91);
    // Eight or more leftover bits always take two digits, even when the second is zero. A lone
    // digit thus tells the decoder that at most seven bits were left.
    if (queued > 7 || queue > 90) digits.push_back(queue / 91);
    return Spell(digits);
}

std::string Base91::Decode(std::string_view text) const {
    const Digits digits = SpacedDigitsOf(text);
    std::string bytes;
    uint32_t queue = 0;
    int queued = 0;
    for (size_t i = 0; i < digits.size(); i += 2) {
        const bool isPair = i + 1 < digits.size();
        const uint32_t value = digits[i] + (isPair ? digits[i + 1] * 91 : 0);
        queue |= value << queued;
        // A last digit on its own completes exactly one byte.
        for (queued = isPair ? queued + PairWidth(value) : 8; queued >= 8; queued -= 8) {
            bytes += static_cast<char>(queue);
            queue >>= 8;
        }
    }
    // Leftover zero bits are normal filling.
    if (queue != 0) throw Engine::FormatError("The text ends with bits that belong to no byte");
    return bytes;
}

} // namespace Tavrin::BaseEncoding

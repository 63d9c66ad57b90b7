/*
 * Converts bytes to Base64 text and back through a bit buffer, `held`, of which the lowest
 * `heldBits` bits are still to be used. `Encode` takes in 8 bits and gives out 6, `Decode` the
 * reverse. The web-safe form is a separate step on finished text, and `Decode` takes only the
 * standard signs.
 */
#include "platform/io/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Engine::Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view STANDARD_SIGNS = "+/=";
constexpr std::string_view WEB_SAFE_SIGNS = "-_,";

/// -1 for a character that is no digit.
constexpr std::array<int8_t, 256> DIGIT_OF = [] {
    std::array<int8_t, 256> table;
    table.fill(-1);
    for (size_t digit = 0; digit < ALPHABET.size(); ++digit) table[ALPHABET[digit]] = static_cast<int8_t>(digit);
    return table;
}();

std::string SwapSigns(std::string text, std::string_view from, std::string_view to) {
    // Replacing pair by pair works because no sign is on both lists; otherwise one could be
    // changed twice.
    for (size_t i = 0; i < from.size(); ++i) std::ranges::replace(text, from[i], to[i]);
    return text;
}

} // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    uint32_t held = 0;
    int heldBits = 0;
    for (const unsigned char byte : bytes) {
        held = held << 8 | byte;
        for (heldBits += 8; heldBits >= 6; heldBits -= 6) text += ALPHABET[held >> (heldBits - 6) & 63];
    }
    // Left-over bits are filled up with zeros on the right: "M" gives "T" and, from its last two
    // bits, "Q", so "TQ==" in all.
    if (heldBits > 0) text += ALPHABET[held << (6 - heldBits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t held = 0;
    int heldBits = 0;
    int padding = 0;
    for (const unsigned char character : text) {
        if (character == ' ' || character == '\t' || character == '\r' || character == '\n') continue;
        // A third "=" falls through to the next line and is refused there, as is a digit after
        // padding.
        if (character == '=' && ++padding <= 2) continue;
        if (DIGIT_OF[character] < 0 || padding > 0) return std::nullopt;
        held = held << 6 | DIGIT_OF[character];
        heldBits += 6;
        if (heldBits >= 8) {
            // For "TQ==" the 12 bits give one byte and leave 4, which is what two "=" account for.
            heldBits -= 8;
            bytes += static_cast<char>(held >> heldBits);
        }
    }
    // Each "=" stands for two bits that were only there to fill the last digit.
    if (heldBits != padding * 2) return std::nullopt;
    return bytes;
}

std::string ToWebSafe(std::string text) {
    return SwapSigns(std::move(text), STANDARD_SIGNS, WEB_SAFE_SIGNS);
}

std::string FromWebSafe(std::string text) {
    return SwapSigns(std::move(text), WEB_SAFE_SIGNS, STANDARD_SIGNS);
}

} // namespace Engine::Base64

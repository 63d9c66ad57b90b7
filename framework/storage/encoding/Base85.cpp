/*
 * Converts between groups of four bytes, read as one big-endian number, and five digits to base
 * 85. `Encode` shortens the last group, and `Decode` collects digits until a group is full and
 * leaves the writing and the range check to `AppendGroup`. Both honour `PrefixPostfix`, so the two
 * sides need the same setting.
 */
#include "framework/storage/encoding/Base85.h"

#include <array>

#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"

namespace Tavrin::BaseEncoding {
namespace {

using Engine::FormatError;

constexpr std::array<uint64_t, 5> POW85 = {52200625, 614125, 7225, 85, 1};
constexpr char ZERO_GROUP = 'z';

// Writes the top `byteCount` bytes, highest first. Five digits can reach 4437053124, more than 32
// bits hold, so the sum is kept in 64 bits and checked here.
void AppendGroup(std::string& bytes, uint64_t value, size_t byteCount) {
    if (value > UINT32_MAX) throw FormatError("An ASCII85 block is worth more than four bytes hold.");
    for (size_t i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (24 - 8 * i));
}

std::string_view InsideBrackets(std::string_view text) {
    const size_t brackets = Base85::Prefix.size() + Base85::Postfix.size();
    // The length test rejects "<~>", where both marks would share the tilde, and keeps the
    // subtraction below from wrapping.
    if (text.size() < brackets || !text.starts_with(Base85::Prefix) || !text.ends_with(Base85::Postfix))
        throw FormatError("ASCII85 encoded data should begin with '<~' and end with '~>'");
    return text.substr(Base85::Prefix.size(), text.size() - brackets);
}

} // namespace

Base85::Base85(std::string_view alphabet, char32_t special, bool prefixPostfix, TextEncoding textEncoding)
    : Base(85, alphabet, special, std::move(textEncoding)), PrefixPostfix(prefixPostfix) {
    if (IsDigit(ZERO_GROUP)) throw std::invalid_argument("An ASCII85 alphabet should not contain the shorthand 'z'");
    // The base class arrives at 24 bits in 4 characters for 85, so its values are replaced.
    blockBitsCount = 32;
    blockCharsCount = 5;
}

std::string Base85::Encode(std::string_view bytes) const {
    std::string text(PrefixPostfix ? Prefix : "");
    for (size_t at = 0; at < bytes.size(); at += 4) {
        const std::string_view group = bytes.substr(at, 4);
        uint32_t value = 0;
        for (size_t i = 0; i < group.size(); ++i) value |= uint32_t{static_cast<uint8_t>(group[i])} << (24 - 8 * i);
        // A shorter group of zeros is spelled out, because 'z' stands for exactly four bytes.
        if (value == 0 && group.size() == 4) {
            text += ZERO_GROUP;
            continue;
        }
        std::array<uint32_t, 5> digits;
        for (size_t i = 0; i < digits.size(); ++i) digits[i] = value / POW85[i] % 85;
        // One to three bytes sit at the top of `value`, and one digit more than their number is
        // enough to restore them.
        text += Spell(std::span(digits).first(group.size() + 1));
    }
    return text.append(PrefixPostfix ? Postfix : "");
}

std::string Base85::Decode(std::string_view text) const {
    std::string bytes;
    uint64_t value = 0;
    size_t count = 0;
    for (const char32_t character : Engine::Text::ToCodePoints(PrefixPostfix ? InsideBrackets(text) : text)) {
        if (character == ZERO_GROUP) {
            if (count != 0) throw FormatError("The character 'z' is invalid inside an ASCII85 block.");
            AppendGroup(bytes, 0, 4);
            continue;
        }
        value += DigitOf(character) * POW85[count];
        if (++count == POW85.size()) {
            AppendGroup(bytes, value, 4);
            value = count = 0;
        }
    }
    if (count == 1) throw FormatError("The last block of ASCII85 data cannot be a single byte.");
    // The digits that were cut off rounded the value down.
    if (count > 1) AppendGroup(bytes, value + POW85[count - 1], count - 1);
    return bytes;
}

} // namespace Tavrin::BaseEncoding

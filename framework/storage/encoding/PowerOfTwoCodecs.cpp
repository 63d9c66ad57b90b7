/*
 * Maps fixed-width runs of bits to characters and back. `Encode` reads each digit's bits through
 * `BitStream` and adds padding; `Decode` strips and checks the padding, then lets `Pack` set the
 * bits. Both directions visit digits through `ForEachDigit`, which can share them out among
 * threads.
 */
#include "framework/storage/encoding/PowerOfTwoCodecs.h"

#include <algorithm>

#include "framework/storage/encoding/BitStream.h"
#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"

namespace Tavrin::BaseEncoding {

using BitStream::DivideRoundingUp;

template <class Step>
void PowerOfTwoCodec::ForEachDigit(size_t count, Step step) const {
    ForRanges(DivideRoundingUp(count, blockCharsCount), Parallel, [&](size_t begin, size_t end) {
        // The last block may be short, so the end is capped at `count`.
        for (size_t i = begin * blockCharsCount; i < std::min(end * blockCharsCount, count); ++i) step(i);
    });
}

std::string PowerOfTwoCodec::Encode(std::string_view bytes) const {
    const size_t width = digitBits();
    Digits digits(DivideRoundingUp(8 * bytes.size(), width));
    ForEachDigit(digits.size(), [&](size_t i) {
        // Bits past the input read as zero and fill up the last digit. In base 64 the byte 0x4D
        // becomes 010011 and 010000, "TQ", and two padding characters follow.
        for (size_t bit = 0; bit < width; ++bit) digits[i] = digits[i] << 1 | BitStream::Get(bytes, i * width + bit);
    });
    const size_t padding = HasSpecial() ? (blockCharsCount - digits.size() % blockCharsCount) % blockCharsCount : 0;
    return Spell(digits) + Engine::Text::FromCodePoints(std::u32string(padding, Special()));
}

std::string PowerOfTwoCodec::Decode(std::string_view text) const {
    const std::u32string characters = Engine::Text::ToCodePoints(text);
    // Text of nothing but padding gives `npos` + 1, which wraps to 0; the block test then refuses
    // it unless it is empty.
    const size_t count = HasSpecial() ? characters.find_last_not_of(Special()) + 1 : characters.size();
    const bool fillsLastBlock = characters.size() == DivideRoundingUp(count, blockCharsCount) * blockCharsCount;
    // Leftover bits that amount to a whole digit mean one character too many. In base 64 a single
    // digit leaves 6 bits and is refused, while two leave 4.
    const bool hasSpareDigit = count * digitBits() % 8 >= digitBits();
    if (!fillsLastBlock || hasSpareDigit) throw Engine::FormatError("The text's length or padding is wrong");
    return Pack(DigitsOf(std::u32string_view(characters).substr(0, count)));
}

std::string PowerOfTwoCodec::Pack(const Digits& digits) const {
    const size_t width = digitBits();
    // Sized in advance, so the threads only set bits and never move the buffer.
    std::string bytes(digits.size() * width / 8, '\0');
    ForEachDigit(digits.size(), [&](size_t i) {
        for (size_t bit = 0; bit < width; ++bit)
            if (digits[i] >> (width - 1 - bit) & 1) BitStream::Set(bytes, i * width + bit);
    });
    return bytes;
}

std::string Base256::DefaultAlphabet() {
    std::u32string characters;
    for (char32_t code = '!'; code <= 0x142; ++code)
        if (code != '"' && (code <= '~' || code >= 0xa0)) characters += code;
    return Engine::Text::FromCodePoints(characters);
}

} // namespace Tavrin::BaseEncoding

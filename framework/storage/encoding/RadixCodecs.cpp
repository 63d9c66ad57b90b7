#include "framework/storage/encoding/RadixCodecs.h"

#include <algorithm>
#include <stdexcept>

#include "framework/storage/encoding/BitStream.h"
#include "platform/base/BigInt.h"
#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"

namespace Tavrin::BaseEncoding {
namespace {

using BitStream::DivideRoundingUp;
using Engine::BigInt;

/// Where one block lies among the bits and among the digits.
struct RadixBlock {
    size_t firstBit, bitCount;
    size_t firstDigit, digitCount;
    bool reverseOrder;

    /// The position of the digit that counts the radix to the power `place`.
    size_t DigitAt(size_t place) const { return firstDigit + (reverseOrder ? digitCount - 1 - place : place); }
    size_t BitAt(size_t place) const { return firstBit + bitCount - 1 - place; }

    BigInt ValueIn(std::span<const uint32_t> digits, uint32_t radix) const {
        BigInt value;
        for (size_t place = digitCount; place-- > 0;) value = value * radix + digits[DigitAt(place)];
        return value;
    }
    bool Holds(const BigInt& value) const { return (value >> bitCount) == 0; }
};

uint32_t AtMost64(uint32_t blockBits) {
    if (blockBits > 64) throw std::invalid_argument("A block of over 64 bits needs BaseBigN");
    return blockBits;
}

} // namespace

/// How an input of some length falls into blocks.
struct RadixCodec::Layout {
    size_t blockBits, blockDigits;
    size_t byteCount;
    bool reverseOrder;

    size_t DigitsOfBits(size_t bits) const { return DivideRoundingUp(bits * blockDigits, blockBits); }
    size_t digitCount() const { return DigitsOfBits(8 * byteCount); }
    size_t blockCount() const { return DivideRoundingUp(8 * byteCount, blockBits); }

    RadixBlock block(size_t index) const {
        const size_t bits = std::min(blockBits, 8 * byteCount - index * blockBits);
        return {index * blockBits, bits, index * blockDigits, DigitsOfBits(bits), reverseOrder};
    }

    /// Threads get eight blocks at a time, which end on a byte's edge whatever the size of one.
    template <class Step>
    void ForEachBlock(bool parallel, Step step) const {
        ForRanges(DivideRoundingUp(blockCount(), 8), parallel, [&](size_t begin, size_t end) {
            for (size_t index = begin * 8; index < std::min(end * 8, blockCount()); ++index) step(block(index));
        });
    }
};

RadixCodec::RadixCodec(std::string_view alphabet, uint32_t blockMaxBitsCount, TextEncoding encoding, bool reverseOrder,
                       bool parallel, bool maxCompression)
    : Base(Engine::Text::ToCodePoints(alphabet).size(), alphabet, 0, std::move(encoding), parallel),
      maxCompression(maxCompression),
      blockMaxBitsCount(blockMaxBitsCount),
      reverseOrder(reverseOrder) {
    uint32_t chars = 0;
    blockBitsCount = GetOptimalBitsCount(CharsCount(), chars, blockMaxBitsCount);
    blockCharsCount = static_cast<int>(chars);
    if (blockBitsCount == 0) throw std::invalid_argument("A block must hold the bits of at least one character");
}

std::string RadixCodec::Encode(std::string_view bytes) const {
    if (bytes.empty()) return "";
    Layout layout{size_t(blockBitsCount), size_t(blockCharsCount), bytes.size(), reverseOrder};
    if (maxCompression) {
        layout.blockBits = 8 * bytes.size();
        layout.blockDigits = DigitsFor(layout.blockBits, CharsCount());
    }

    Digits digits(layout.digitCount());
    layout.ForEachBlock(Parallel, [&](const RadixBlock& block) {
        BigInt value;
        for (size_t place = block.bitCount; place-- > 0;)
            if (BitStream::Get(bytes, block.BitAt(place))) mpz_setbit(value.get_mpz_t(), place);
        for (size_t place = 0; place < block.digitCount; ++place)
            digits[block.DigitAt(place)] = mpz_tdiv_q_ui(value.get_mpz_t(), value.get_mpz_t(), CharsCount());
    });
    if (LayoutOf(digits).byteCount != bytes.size())
        throw std::length_error("Over this alphabet the text would not decode to its own length");
    return Spell(digits);
}

std::string RadixCodec::Decode(std::string_view text) const {
    if (text.empty()) return "";
    const Digits digits = DigitsOf(Engine::Text::ToCodePoints(text));
    const Layout layout = LayoutOf(digits);
    if (layout.byteCount == 0) throw Engine::FormatError("No bytes encode to a text of this length and ending");

    std::string bytes(layout.byteCount, '\0');
    layout.ForEachBlock(Parallel, [&](const RadixBlock& block) {
        const BigInt value = block.ValueIn(digits, CharsCount());
        if (!block.Holds(value)) throw Engine::FormatError("A block is worth more than its bits hold");
        for (size_t place = 0; place < block.bitCount; ++place)
            if (mpz_tstbit(value.get_mpz_t(), place)) BitStream::Set(bytes, block.BitAt(place));
    });
    return bytes;
}

RadixCodec::Layout RadixCodec::LayoutOf(const Digits& digits) const {
    Layout layout{size_t(blockBitsCount), size_t(blockCharsCount), 0, reverseOrder};
    if (maxCompression) {
        BigInt reach;
        mpz_ui_pow_ui(reach.get_mpz_t(), CharsCount(), digits.size());
        layout.blockBits = (mpz_sizeinbase(reach.get_mpz_t(), 2) - 1) / 8 * 8;
        layout.blockDigits = digits.size();
        if (layout.blockBits == 0) return layout;
    }

    // The fewest bytes that take this many digits; one more when the last block is worth too much for that.
    layout.byteCount = (digits.size() - 1) * layout.blockBits / layout.blockDigits / 8 + 1;
    if (layout.digitCount() == digits.size()) {
        const RadixBlock last = layout.block(layout.blockCount() - 1);
        if (!last.Holds(last.ValueIn(digits, CharsCount()))) ++layout.byteCount;
    }
    const size_t written = maxCompression ? DigitsFor(8 * layout.byteCount, CharsCount()) : layout.digitCount();
    if (written != digits.size()) layout.byteCount = 0;
    return layout;
}

BaseN::BaseN(std::string_view alphabet, uint32_t blockMaxBitsCount, TextEncoding encoding, bool reverseOrder,
             bool parallel)
    : RadixCodec(alphabet, AtMost64(blockMaxBitsCount), std::move(encoding), reverseOrder, parallel, false) {}

} // namespace Tavrin::BaseEncoding

#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/convert/TextEncoding.h"

namespace Tavrin::BaseEncoding {

/// A codec between bytes and text over an alphabet, whose characters may be any of Unicode's.
///
/// A decoder throws `Engine::FormatError` for text that its encoder cannot have written: a foreign character, wrong
/// padding or a group worth more than its bytes hold. One codec may serve several threads.
class Base {
public:
    virtual ~Base() = default;

    /// Whether the codec pads with `Special`.
    virtual bool HasSpecial() const { return false; }
    virtual std::string Encode(std::string_view bytes) const = 0;
    virtual std::string Decode(std::string_view text) const = 0;

    /// These two take and give a text, whose bytes are in `Encoding`. The second ignores line breaks.
    virtual std::string EncodeString(std::string_view text) const;
    std::string DecodeToString(std::string_view text) const;

    uint32_t CharsCount() const { return static_cast<uint32_t>(alphabet.size()); }
    std::string Alphabet() const;
    /// 0 in a codec that has none.
    char32_t Special() const { return special; }
    int BlockBitsCount() const { return blockBitsCount; }
    int BlockCharsCount() const { return blockCharsCount; }
    double BitsPerChars() const { return static_cast<double>(blockBitsCount) / blockCharsCount; }

    /// True of 0 too.
    static bool IsPowerOf2(uint32_t x) { return (x & (x - 1)) == 0; }
    /// The smaller of the two when that is not positive.
    static int Lcm(int a, int b);
    /// The size of block that puts the most bits into a character, and its characters; both 0 when none qualifies.
    /// `base2BitsCount` allows whole bytes only.
    static int GetOptimalBitsCount2(uint32_t charsCount, uint32_t& charsCountInBits, uint32_t maxBitsCount = 64,
                                    bool base2BitsCount = false);

    TextEncoding Encoding;
    /// Spreads long inputs over threads, in the codecs that can. The result is the same.
    bool Parallel;

protected:
    /// Positions in the alphabet.
    using Digits = std::vector<uint32_t>;

    /// Throws `std::invalid_argument` unless the alphabet is `charsCount` different characters, none of them `special`.
    Base(uint32_t charsCount, std::string_view alphabet, char32_t special, TextEncoding encoding = {},
         bool parallel = false);

    static int GetOptimalBitsCount(uint32_t charsCount, uint32_t& charsCountInBits, uint32_t maxBitsCount = 64,
                                   uint32_t radix = 2);
    /// The fewest digits that hold any number of so many bits.
    static size_t DigitsFor(size_t bits, uint32_t charsCount);

    bool IsDigit(char32_t character) const { return character < invAlphabet.size() && invAlphabet[character] >= 0; }
    uint32_t DigitOf(char32_t character) const;
    Digits DigitsOf(std::u32string_view text) const;
    /// Skips white space that is no digit.
    Digits SpacedDigitsOf(std::string_view text) const;
    std::string Spell(std::span<const uint32_t> digits) const;

    /// Calls `work` for ranges that together cover [0, count), each on a thread of its own when `parallel` is set.
    static void ForRanges(size_t count, bool parallel, const std::function<void(size_t begin, size_t end)>& work);

    int blockBitsCount;
    int blockCharsCount;

private:
    std::u32string alphabet;
    char32_t special;
    /// By character: its digit, or -1.
    std::vector<int> invAlphabet;
};

} // namespace Tavrin::BaseEncoding

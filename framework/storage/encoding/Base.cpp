/*
 * Holds what the codecs share: the alphabet with its inverse table, the block size, and the
 * spreading of work over threads. The constructor checks the alphabet and fills the table on which
 * `IsDigit`, and through it the decoding helpers, rely. Encoders compute digits and pass them to
 * `Spell`; decoders go from characters to digits through `DigitOf`, directly or for a whole text.
 * Block sizes set here suit whole bits per character, and other codecs replace them.
 */
#include "framework/storage/encoding/Base.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <future>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "platform/base/BigInt.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"

namespace Tavrin::BaseEncoding {
namespace {

namespace Text = Engine::Text;

// Counts whole divisions, which avoids floating-point rounding: 85 with radix 2 goes 42, 21, 10,
// 5, 2, 1 and gives 6.
uint32_t FloorLog(uint32_t value, uint32_t radix) {
    if (value < 2 || radix < 2) throw std::invalid_argument("An alphabet and a radix need at least 2 digits");
    uint32_t exponent = 0;
    for (; value >= radix; value /= radix) ++exponent;
    return exponent;
}

/// Among the sizes from `first` to `last` in steps of `step`; the smallest of those that are equally good.
template <class CharsFor>
int SearchBlock(uint64_t first, uint64_t last, uint64_t step, uint32_t& bestChars, CharsFor charsFor) {
    uint64_t bestBits = 0;
    bestChars = 0;
    for (uint64_t bits = (std::max<uint64_t>(first, 1) + step - 1) / step * step; bits <= last; bits += step) {
        const uint64_t chars = charsFor(bits);
        // Compares bits per character by cross-multiplying, so no fraction is rounded. For 85
        // characters, 32 bits in 5 beat 6 bits in 1, and 64 bits in 10 only tie (320 against 320),
        // so 32 stays.
        if (bestBits != 0 && bits * bestChars <= bestBits * chars) continue;
        bestBits = bits;
        bestChars = static_cast<uint32_t>(chars);
    }
    return static_cast<int>(bestBits);
}

} // namespace

Base::Base(uint32_t charsCount, std::string_view characters, char32_t special, TextEncoding encoding, bool parallel)
    : Encoding(std::move(encoding)), Parallel(parallel), alphabet(Text::ToCodePoints(characters)), special(special) {
    // The count is of code points, not of the bytes in `characters`.
    if (alphabet.size() != charsCount)
        throw std::invalid_argument(Engine::Format("Base string should contain {0} chars", charsCount));
    for (size_t digit = 0; digit < alphabet.size(); ++digit) {
        // The table holds just the characters before this one, so a hit means a duplicate.
        if (IsDigit(alphabet[digit])) throw std::invalid_argument("Base string should contain distinct chars");
        if (alphabet[digit] >= invAlphabet.size()) invAlphabet.resize(alphabet[digit] + 1, -1);
        invAlphabet[alphabet[digit]] = static_cast<int>(digit);
    }
    if (IsDigit(special)) throw std::invalid_argument("Base string should not contain special char");

    // This is the logarithm to base 2, rounded down: 64 gives 6 bits, hence blocks of 24 bits in 4
    // characters; 32 gives 5 bits, hence 40 in 8. A count below 2 gives 0 bits, and the next lines
    // then avoid dividing by zero.
    const int bitsPerChar = static_cast<int>(std::bit_width(charsCount / 2));
    blockBitsCount = Lcm(bitsPerChar, 8);
    blockCharsCount = bitsPerChar == 0 ? 0 : blockBitsCount / bitsPerChar;
}

std::string Base::EncodeString(std::string_view text) const {
    return Encode(Encoding.GetBytes(text));
}

std::string Base::DecodeToString(std::string_view text) const {
    std::string oneLine(text);
    // Line breaks must go before `Decode`, which may reject them as foreign characters.
    std::erase_if(oneLine, [](char c) { return c == '\r' || c == '\n'; });
    return Encoding.GetString(Decode(oneLine));
}

std::string Base::Alphabet() const {
    return Text::FromCodePoints(alphabet);
}

int Base::Lcm(int a, int b) {
    return std::min(a, b) <= 0 ? std::min(a, b) : std::lcm(a, b);
}

int Base::GetOptimalBitsCount2(uint32_t charsCount, uint32_t& charsCountInBits, uint32_t maxBitsCount,
                               bool base2BitsCount) {
    return SearchBlock(FloorLog(charsCount, 2), maxBitsCount, base2BitsCount ? 8 : 1, charsCountInBits,
                       [&](size_t bits) { return DigitsFor(bits, charsCount); });
}

int Base::GetOptimalBitsCount(uint32_t charsCount, uint32_t& charsCountInBits, uint32_t maxBitsCount, uint32_t radix) {
    return SearchBlock(FloorLog(charsCount, radix), maxBitsCount, 1, charsCountInBits,
                       [&](size_t bits) { return DigitsFor(bits, charsCount); });
}

size_t Base::DigitsFor(size_t bits, uint32_t charsCount) {
    // The logarithm only comes close. Whole numbers settle it, so that no machine's rounding changes the text.
    auto digits = static_cast<size_t>(static_cast<double>(bits) / std::log2(charsCount));
    Engine::BigInt reach;
    mpz_ui_pow_ui(reach.get_mpz_t(), charsCount, digits);
    // Multiplies until the power reaches 2^bits. For 32 bits and 85 characters the estimate is 4,
    // but 85^4 = 52200625 is below 4294967296, so one more step gives 5.
    for (; (reach >> bits) == 0; ++digits) reach *= charsCount;
    return digits;
}

uint32_t Base::DigitOf(char32_t character) const {
    if (!IsDigit(character))
        throw Engine::FormatError(Engine::Format("The character U+{0:X4} is not in the alphabet", uint32_t{character}));
    return invAlphabet[character];
}

Base::Digits Base::DigitsOf(std::u32string_view text) const {
    Digits digits(text.size());
    std::ranges::transform(text, digits.begin(), [this](char32_t character) { return DigitOf(character); });
    return digits;
}

Base::Digits Base::SpacedDigitsOf(std::string_view text) const {
    std::u32string characters = Text::ToCodePoints(text);
    // An alphabet may itself contain a white-space character; that one is kept as a digit.
    std::erase_if(characters, [this](char32_t c) { return (c == ' ' || (c >= '\t' && c <= '\r')) && !IsDigit(c); });
    return DigitsOf(characters);
}

std::string Base::Spell(std::span<const uint32_t> digits) const {
    std::u32string text(digits.size(), 0);
    // Each digit must be below `CharsCount()`, since the index is not checked.
    std::ranges::transform(digits, text.begin(), [this](uint32_t digit) { return alphabet[digit]; });
    return Text::FromCodePoints(text);
}

void Base::ForRanges(size_t count, bool parallel, const std::function<void(size_t, size_t)>& work) {
    // `hardware_concurrency` may answer 0, and an empty input also gives 0 ranges; both run on the
    // calling thread.
    const size_t ranges = parallel ? std::min<size_t>(count, std::thread::hardware_concurrency()) : 1;
    if (ranges <= 1) return work(0, count);
    std::vector<std::future<void>> running;
    // Neighbouring ranges share a boundary, so nothing is skipped or done twice: 10 items in 4
    // ranges split at 2, 5 and 7.
    for (size_t i = 0; i < ranges; ++i)
        running.push_back(
            std::async(std::launch::async, std::cref(work), i * count / ranges, (i + 1) * count / ranges));
    // `get` waits and rethrows what a range threw. The remaining futures wait in their
    // destructors, so `work` outlives every thread that refers to it.
    for (std::future<void>& range : running) range.get();
}

} // namespace Tavrin::BaseEncoding

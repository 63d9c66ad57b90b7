/*
 * Holds the text encodings to known results and sends many byte strings through each codec and
 * back, one by one and in parallel. Separate tests cover what must be refused: malformed text,
 * unusable alphabets and impossible block sizes. The codecs share the Base interface, so the
 * helpers take any of them. The character generator and the number codec Base27 are checked at the
 * end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "framework/storage/encoding/Base27.h"
#include "framework/storage/encoding/Base85.h"
#include "framework/storage/encoding/Base91.h"
#include "framework/storage/encoding/PowerOfTwoCodecs.h"
#include "framework/storage/encoding/RadixCodecs.h"
#include "framework/storage/encoding/StringGenerator.h"
#include "platform/base/text/NumberText.h"

using namespace Tavrin::BaseEncoding;
using namespace std::string_literals;
using Engine::FormatError;
using StringGenerator::GetAlphabet;
using testing::ThrowsMessage;

namespace {

constexpr std::string_view DECIMAL = "0123456789";

/// Random, all-zero and all-one bytes of every short length, and one long input.
std::vector<std::string> Samples() {
    // The fixed seed makes a failing sample come back on the next run.
    std::mt19937 generator(7);
    const auto noise = [&](size_t size) {
        std::string bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(generator());
        return bytes;
    };
    // One long and 36 times three short strings, 109 in all. Zeros matter because a codec that
    // treats bytes as a number can lose leading ones.
    std::vector<std::string> samples{noise(3001)};
    for (size_t size = 0; size < 36; ++size)
        samples.insert(samples.end(), {noise(size), std::string(size, '\0'), std::string(size, '\xff')});
    return samples;
}

// Takes a temporary because it switches the codec's Parallel flag. Parallel work must give the
// very same text, not merely one that decodes.
void ExpectRoundTrips(Base&& codec) {
    for (const std::string& bytes : Samples()) {
        codec.Parallel = false;
        const std::string text = codec.Encode(bytes);
        ASSERT_EQ(codec.Decode(text), bytes) << codec.CharsCount() << " characters";
        codec.Parallel = true;
        ASSERT_EQ(codec.Encode(bytes), text);
        ASSERT_EQ(codec.Decode(text), bytes);
    }
}

} // namespace

TEST(BaseEncoding, CodecsWriteTheKnownTexts) {
    const auto check = [](const Base& codec, std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [bytes, text] : cases) {
            EXPECT_EQ(codec.Encode(bytes), text);
            EXPECT_EQ(codec.Decode(text), bytes);
        }
    };
    check(Base32(), {{"", ""},
                     {"f", "MY======"},
                     {"fo", "MZXQ===="},
                     {"foo", "MZXW6==="},
                     {"foob", "MZXW6YQ="},
                     {"fooba", "MZXW6YTB"}});
    check(Base64(), {{"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}});
    // Three bytes are 24 bits, which take five characters of five bits, with no padding.
    check(ZBase32(), {{"\xf0\xbf\xc7", "6n9hq"}, {"\xd4\x7a\x04", "4t7ye"}});
    // One character per byte. The quote is left out, so byte 1 is already a hash sign, and after
    // the tilde the row goes on at U+00A0.
    check(Base256(), {{"\0\1\2\x5c\x5d\xff"s, "!#$~\u00a0\u0142"}});
    // Nine bytes make two full groups of five characters and a rest of two. The z stands for four
    // zero bytes, so eleven zeros are two of them and a rest written out as four characters.
    check(Base85(), {{"Man sure.", "9jqo^F*2M7/c"}, {std::string(11, '\0'), "zz!!!!"}});
    check(Base85(Base85::DefaultAlphabet, 0, true), {{"", "<~~>"}, {"Man ", "<~9jqo^~>"}});
    check(Base91(), {{"test", "fPNKd"}, {"Hello, World!", ">OwJh>}AQ;r@@Y?F"}});
    // Blocks of 13 bits in 4 digits: 0x1234 is 582 and, in its last three bits, 4.
    check(BaseN(DECIMAL, 16), {{"\x12\x34", "28504"}});
    // The digits now run from the highest down, so 582 is written 0582 where the line above has
    // 2850.
    check(BaseN(DECIMAL, 16, {}, true), {{"\x12\x34", "05824"}});
    // The whole input is one number, 4660. Eight digits are what 24 bits need, so the leading
    // zeros carry the length and bring back the zero byte.
    check(BaseBigN(DECIMAL, 64, {}, true, false, true), {{"\0\x12\x34"s, "00004660"}});
}

TEST(BaseEncoding, AnyBytesComeBackAlsoInParallel) {
    ExpectRoundTrips(Base32());
    ExpectRoundTrips(ZBase32());
    ExpectRoundTrips(Base64(GetAlphabet(64), U'…'));
    ExpectRoundTrips(Base256());
    ExpectRoundTrips(Base85());
    ExpectRoundTrips(Base91());
    for (const int size : {2, 10, 58, 94, 256}) {
        ExpectRoundTrips(BaseN(GetAlphabet(size)));
        ExpectRoundTrips(BaseBigN(GetAlphabet(size), 200, {}, true));
        ExpectRoundTrips(BaseBigN(GetAlphabet(size), 64, {}, false, false, true));
    }
}

TEST(BaseEncoding, ALargeAlphabetNeverLosesTheLength) {
    for (const bool maxCompression : {false, true}) {
        // One of 5000 characters holds more than 12 bits, so 16 and 24 bits both need two
        // characters and the count no longer tells the length. Such input must be refused with
        // length_error instead of decoding wrongly.
        const BaseBigN codec(GetAlphabet(5000), 64, {}, false, false, maxCompression);
        size_t refused = 0;
        for (const std::string& bytes : Samples()) {
            try {
                EXPECT_EQ(codec.Decode(codec.Encode(bytes)), bytes);
            } catch (const std::length_error&) {
                ++refused;
            }
        }
        // Shows that both outcomes occur, so the loop does not pass by refusing everything.
        EXPECT_GT(refused, 0u);
        EXPECT_LT(refused, Samples().size() / 2);
    }
}

TEST(BaseEncoding, MalformedTextIsRefused) {
    const auto refuses = [](const Base& codec, std::initializer_list<const char*> texts) {
        for (const char* text : texts) EXPECT_THROW(codec.Decode(text), FormatError) << text;
    };
    refuses(Base32(), {"MY", "M=======", "MZX=====", "MZXW6Y==", "my======", "========"});
    refuses(Base64(), {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v====", "Zm9é"});
    refuses(ZBase32(), {"6n9hl"});
    refuses(Base256(), {" "});
    // A single leftover character, a z inside a group, a foreign space, a group one above the
    // 32-bit maximum, and a short rest that is too large.
    refuses(Base85(), {"9jqo^F", "9jzqo", "9jq o", "s8W-\"", "uu"});
    refuses(Base85(Base85::DefaultAlphabet, 0, true), {"9jqo^", "<~>", "<~9jqo^"});
    refuses(Base91(), {"fPN-Kd", "fPNK~", "~~"});
    // One digit cannot hold a byte. 9999 exceeds the 8191 of 13 bits, and a last digit of 9
    // exceeds the 7 of three bits.
    refuses(BaseN(DECIMAL, 16), {"1", "2850x", "99994", "28509"});
    // A byte takes three digits and two bytes take five, so one or four digits match no length,
    // and 256 does not fit into a byte.
    refuses(BaseBigN(DECIMAL, 64, {}, true, false, true), {"1", "256", "0001"});

    // Spaces and line breaks between characters are skipped, not refused.
    EXPECT_EQ(ZBase32().Decode("6n 9\r\nhq"), "\xf0\xbf\xc7");
    EXPECT_EQ(Base91().Decode(" fP\nNKd"), "test");
}

TEST(BaseEncoding, TextsPassThroughTheChosenEncoding) {
    const Base64 codec(Base64::DefaultAlphabet, '=', {"UTF-16LE"});
    // Two characters are four bytes in UTF-16, hence the padded second group.
    EXPECT_EQ(codec.EncodeString("añ"), "YQDxAA==");
    EXPECT_EQ(codec.DecodeToString("YQ\r\nDx\rAA\n=="), "añ");
}

TEST(BaseEncoding, BadAlphabetsAndBlockSizesAreRefused) {
    using Refusal = std::invalid_argument;
    EXPECT_THAT([] { Base32("AA="); }, ThrowsMessage<Refusal>("Base string should contain 32 chars"));
    // Repeated characters are reported before the clash with the padding sign. The next alphabet
    // is distinct but contains that sign.
    EXPECT_THAT([] { Base32(std::string(32, '=')); },
                ThrowsMessage<Refusal>("Base string should contain distinct chars"));
    EXPECT_THAT([] { Base32(GetAlphabet(32)); }, ThrowsMessage<Refusal>("Base string should not contain special char"));
    // The letter z is reserved for a group of zeros.
    EXPECT_THROW(Base85(GetAlphabet(84) + "z"), Refusal);
    EXPECT_THROW(BaseN("a"), Refusal);
    // One decimal digit already holds three bits, so a block of two is too small, and 65 is over
    // the limit.
    EXPECT_THROW(BaseN(DECIMAL, 2), Refusal);
    EXPECT_THROW(BaseN(DECIMAL, 65), Refusal);
    EXPECT_THROW(GetAlphabet(70000), std::out_of_range);
}

TEST(BaseEncoding, TheBlockThatWastesLeastIsChosen) {
    const auto blockOf = [](const Base& codec) { return std::pair(codec.BlockBitsCount(), codec.BlockCharsCount()); };
    // Five characters of 58 hold 29.29 bits, so a block of 29 wastes very little. With 32
    // characters nothing is wasted even in a block of one.
    EXPECT_EQ(blockOf(BaseN(GetAlphabet(58))), std::pair(29, 5));
    EXPECT_EQ(blockOf(BaseN(GetAlphabet(32))), std::pair(5, 1));
    EXPECT_EQ(blockOf(Base32()), std::pair(40, 8));
    uint32_t chars = 0;
    EXPECT_EQ(Base::GetOptimalBitsCount2(85, chars, 64, true), 32);
    EXPECT_EQ(chars, 5u);
}

TEST(StringGenerator, KeepsToItsCharacters) {
    // The tilde is the 94th character. The 95th skips the control characters and the no-break
    // space.
    EXPECT_TRUE(GetAlphabet(95).starts_with("!\"#") && GetAlphabet(95).ends_with("~¡"));
    EXPECT_THAT(StringGenerator::GetRandom(250, true), testing::MatchesRegex("[a-zA-Z0-9]{250}"));
    // With 5000 draws from 95 characters, missing either end is practically impossible, so the
    // range shows both limits.
    const auto [least, greatest] = std::ranges::minmax(StringGenerator::GetRandom(5000, false));
    EXPECT_EQ(std::pair(least, greatest), std::pair(' ', '~'));
}

TEST(Base27, WritesNumbersInItsOwnDigits) {
    const Tavrin::Base27 codec("abcdefghijklmnopqrstuvwxyzñ");
    // The first character is the digit 0, so 27 is one times 27 plus 0, written ba. The ñ takes
    // two bytes in UTF-8, so the alphabet must be counted in characters.
    for (const auto& [number, code] : {std::pair(0, "a"), {26, "ñ"}, {27, "ba"}, {729, "baa"}}) {
        EXPECT_EQ(codec.Encode(number), code);
        EXPECT_EQ(codec.Decode(code), number);
    }
    const Tavrin::Base27 decimal(DECIMAL);
    EXPECT_EQ(decimal.Decode(decimal.Encode(INT64_MAX)), INT64_MAX);
    // One more than the largest int64_t.
    EXPECT_THROW(decimal.Decode("9223372036854775808"), std::overflow_error);
    EXPECT_THROW(decimal.Decode("1x"), FormatError);
    EXPECT_THROW(decimal.Encode(-1), std::out_of_range);
    EXPECT_THROW(Tavrin::Base27("a"), std::invalid_argument);
}

/*
 * Pins down the exact text that values turn into and are read from: composite patterns, number
 * formats, cultures, parsing and Unicode conversion. Functions with Invariant in their name need
 * no set-up, while Format and Parse without a culture use the calling thread's current one, so
 * tests whose outcome depends on it set it first.
 */
#include "platform/base/text/Format.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "platform/base/BigInt.h"
#include "platform/base/Math.h"
#include "platform/base/text/DateTime.h"
#include "platform/base/text/Text.h"

using namespace Engine;

namespace {
// ENGINE_ENUM is what gives Fruit its names. Unnamed goes without, and is written as the number 7
// rather than as a character, despite its underlying type.
enum class Fruit { Apple, Pear };
ENGINE_ENUM(Fruit, Apple, Pear)
enum class Unnamed : char { Seven = 7 };
} // namespace

TEST(Format, FillsPlacesWithEveryKindOfValue) {
    // Doubled braces stand for single ones, so {{{2}}} is a literal brace, place 2 and another
    // literal brace.
    EXPECT_EQ(FormatInvariant("{1}{0}{1} {{{2}}}", "a", std::string("b"), 'c'), "bab {c}");
    EXPECT_EQ(FormatInvariant("{0} {1} {1:D} {2}", false, Fruit::Pear, Unnamed::Seven), "False Pear 1 7");
    // Width counts characters, not bytes: "é" gets three spaces to reach 4. A negative width
    // aligns to the left, and 2.25 rounds its half away from zero.
    EXPECT_EQ(FormatInvariant("[{0,4}|{0,-4}|{1,6:F1}]", "é", 2.25), "[   é|é   |   2.3]");
    // An empty optional and a null pointer both leave their place blank.
    EXPECT_EQ(FormatInvariant("{0}|{1}|{2}", std::optional<int>(), std::optional(3), nullptr), "|3|");
    EXPECT_EQ(FormatInvariant("{0} {1}", Vec2(1, -0.5f), Vec3i(1, 2, 3)), "(1.00, -0.50) (1, 2, 3)");
    EXPECT_EQ(FormatInvariant("{0:N0}", BigInt(-PowerOfTen(21))), "-1,000,000,000,000,000,000,000");
    // Only the first colon ends the place number; the one in HH:mm belongs to the format.
    EXPECT_EQ(FormatInvariant("{0:HH:mm} {1}", DateTime::FromParts(2024, 5, 1, 9, 5), TimeSpan()), "09:05 00:00:00");
    EXPECT_EQ(FormatList("{1}-{0}", std::vector<std::string>{"x", "y"}), "y-x");
}

TEST(Format, RefusesMalformedPatterns) {
    // One argument is passed, so {1} points past the end. The last two fail on an excessive width
    // and an unknown format letter.
    for (const char* pattern : {"{", "}", "{0", "{}", "{1}", "{-1}", "{x}", "{0,x}", "{0,9999999}", "{0:Q}"})
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
}

TEST(Format, WritesFloatsWithSevenDigits) {
    // The cases sit around the borders: 9999999 is the last whole number written out before
    // exponents start at 1E+07, and 0.0001 the smallest power of ten before 1E-05. Negative zero
    // loses its sign.
    const std::pair<float, const char*> cases[] = {{0.f, "0"},
                                                   {-0.f, "0"},
                                                   {0.1f, "0.1"},
                                                   {-2.5f, "-2.5"},
                                                   {100.f, "100"},
                                                   {1.f / 3, "0.3333333"},
                                                   {9999999.f, "9999999"},
                                                   {1e7f, "1E+07"},
                                                   {12345678.f, "1.234568E+07"},
                                                   {1234568.5f, "1234569"},
                                                   {0.0001f, "0.0001"},
                                                   {0.00001f, "1E-05"},
                                                   {0.99999994f, "0.9999999"},
                                                   {3.4028235e38f, "3.402823E+38"},
                                                   {std::numeric_limits<float>::quiet_NaN(), "NaN"},
                                                   {-std::numeric_limits<float>::infinity(), "-Infinity"}};
    for (auto [value, text] : cases) EXPECT_EQ(ToInvariantText(value), text);
    // The default hides the binary error of the sum; "R" writes all the digits needed to read the
    // same double back.
    EXPECT_EQ(ToInvariantText(0.1 + 0.2), "0.3");
    EXPECT_EQ(ToInvariantText(0.1 + 0.2, "R"), "0.30000000000000004");
}

TEST(Format, FollowsNumberFormats) {
    // The double nearest 1.005 lies slightly below it, yet gives 1.01, so rounding must work on
    // the decimal digits. -0.004 rounds to zero and drops its sign.
    const std::tuple<double, const char*, const char*> reals[] = {
        {2.5, "0.", "3"},         {1.005, "0.00", "1.01"},         {9.996, "0.00", "10.00"},
        {-0.004, "0.00", "0.00"}, {0.005, "F2", "0.01"},           {0.0004, "F2", "0.00"},
        {0.5, "#.##", ".5"},      {1234.5, "#,##0.0#", "1,234.5"}, {0.256, "0.0%", "25.6%"},
        {0, "0%", "0%"},          {0.256, "P0", "26 %"},           {-1234567.891, "N", "-1,234,567.89"},
        {0, "E2", "0.00E+000"},   {0.00012, "e1", "1.2e-004"},     {1234, "G2", "1.2E+03"},
        {3, "x0.0s", "x3.0s"}};
    for (auto [value, format, text] : reals) EXPECT_EQ(ToInvariantText(value, format), text) << format;

    // D4 counts digits without the sign, X shows a negative int in two's complement, and rounding
    // 9.9995 carries over into the exponent.
    const std::tuple<int, const char*, const char*> integers[] = {
        {5, "00", "05"},  {-1, "00", "-01"},     {120, "00", "120"},    {0, "000", "000"},
        {0, "N0", "0"},   {999, "N0", "999"},    {1000, "N0", "1,000"}, {-42, "D4", "-0042"},
        {10, "x2", "0a"}, {-1, "X", "FFFFFFFF"}, {1000, "G", "1000"},   {999950000, "E3", "1.000E+009"}};
    for (auto [value, format, text] : integers) EXPECT_EQ(ToInvariantText(value, format), text) << format;
}

TEST(Culture, GivesItsMarksToTheCallingThreadOnly) {
    EXPECT_EQ(Culture::FromName("C.UTF-8"), Culture::Invariant());
    // Indian grouping puts three digits in the last group and two in those before it.
    EXPECT_EQ(ToText(-12345678, "N0", Culture::FromName("en-IN")), "-1,23,45,678");
    // The Swedish minus is the sign U+2212, not the ASCII hyphen; Parse accepts it further down.
    EXPECT_EQ(ToText(-1.5f, "", Culture::FromName("sv_SE.UTF-8")), "−1,5");

    Culture::SetCurrent(Culture::Invariant());
    // The thread is joined before the last check, so its German setting has certainly been made by
    // then and must not have reached this thread.
    std::thread([] {
        Culture::SetCurrent(Culture::FromName("de_DE@euro"));
        EXPECT_EQ(Format("{0:N1}", 1234.5), "1.234,5");
        EXPECT_EQ(Parse<float>("1.234,5"), 1234.5f);
    }).join();
    EXPECT_EQ(Format("{0:N1}", 1234.5), "1,234.5");
}

TEST(Parse, ReadsNumbersAndNothingElse) {
    Culture::SetCurrent(Culture::Invariant());
    // Surrounding spaces, a plus sign and leading zeros are allowed, and the zero does not make
    // the number octal.
    EXPECT_EQ(Parse<int>(" +012 "), 12);
    EXPECT_EQ(Parse<int>("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(Parse<int>("−5", Culture::FromName("sv-SE")), -5);
    EXPECT_EQ(ParseBigInt("-010"), -10);
    // Too small a value becomes 0, whereas one too large, such as 1e39 for a float, throws.
    const std::pair<const char*, float> reals[] = {{"1,234.5", 1234.5f}, {"1.5e3", 1500}, {"-.5", -0.5f}, {"2.", 2},
                                                   {"1E-05", 1e-5f},     {"1e-60", 0}};
    for (auto [text, value] : reals) EXPECT_EQ(Parse<float>(text), value) << text;

    for (const char* text : {"", "-", ".", "1e", "e5", "1 2", "0x10", "--1", "1.2.3", "inf", ",1"})
        EXPECT_THROW(Parse<double>(text), FormatError) << text;
    // Whole numbers take no group marks, fractions or exponents, even where the value would be
    // whole, as in 1e3.
    for (const char* text : {"", "1.0", "1,000", "1e3"}) EXPECT_FALSE(TryParse<int>(text) || TryParseBigInt(text));
    // Well-formed text whose value does not fit raises overflow_error, not FormatError; so does a
    // negative number for an unsigned type.
    EXPECT_THROW(Parse<int>("2147483648"), std::overflow_error);
    EXPECT_THROW(Parse<uint32_t>("-1"), std::overflow_error);
    EXPECT_THROW(Parse<float>("1e39"), std::overflow_error);
}

TEST(Text, ConvertsBetweenEncodingsAndReplacesBrokenCharacters) {
    EXPECT_EQ(Text::ToUtf16("aé😀"), u"aé😀");
    EXPECT_EQ(Text::FromUtf16(u"aé😀"), "aé😀");
    // The emoji takes two UTF-16 units, a surrogate pair, so the three characters count 4.
    EXPECT_EQ(Text::Utf16Length("aé😀"), 4u);
    // The two bytes of a cut-off sequence become one replacement character together, not one each.
    EXPECT_EQ(Text::ToCodePoints("a\xF0\x9F"), U"a\uFFFD");
    // A high surrogate without its partner is replaced, and the letter after it survives.
    EXPECT_EQ(Text::FromUtf16(std::u16string{0xD83D, u'a'}), "\uFFFDa");
}

TEST(Text, SplitsTrimsAndChangesCase) {
    // Six bars are two separators with an empty piece between them, and empty pieces are kept.
    EXPECT_EQ(Text::Split("|||a||||||b", "|||"), (std::vector<std::string>{"", "a", "", "b"}));
    // Matches are taken from the left and do not overlap, so the third "a" remains.
    EXPECT_EQ(Text::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Text::Trim("\u3000 a b\t\n"), "a b");
    EXPECT_EQ(Text::Trim("  "), "");
    // "ß" stays, as its capital form would be two letters.
    EXPECT_EQ(Text::ToUpper("añß"), "AÑß");
}

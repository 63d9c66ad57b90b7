/*
 * Checks amount formatting, big integer helpers, decimal BigNumber arithmetic, the NumericType
 * wrapper and authored ranges. The tests that format or parse decimals set the current culture
 * first, because that setting is shared and another test may have changed it. Range values take a
 * longer path: the component type is registered, a JSON template is parsed into it through
 * Describe, and the test then reads the fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/core/collections/ListWrapper.h"
#include "framework/core/numbers/BigNumber.h"
#include "framework/core/numbers/NumericExtension.h"
#include "framework/core/numbers/NumericType.h"
#include "framework/core/numbers/Ranges.h"
#include "platform/assets/Templates.h"
#include "platform/assets/Types.h"

using namespace Tavrin;
using Engine::BigInt;
using Engine::PowerOfTen;

TEST(NumericExtension, ShortensAmountsFromOneMillionUp) {
    Engine::Culture::SetCurrent(Engine::Culture::Invariant());
    // The number in front keeps at least four digits: M divides by 10^3, B by 10^6, T by 10^9 and
    // aa by 10^12. Later pairs add three zeros each, so ba, 26 steps after aa, divides by 10^90.
    // Rounding can carry into the next unit: 999,999,999 rounds to 1,000,000M and is written
    // 1,000B. Negative amounts are never shortened here.
    const std::pair<BigInt, const char*> cases[] = {{0, "0"},
                                                    {999'999, "999,999"},
                                                    {-5'000'000, "-5,000,000"},
                                                    {1'000'000, "1,000M"},
                                                    {1'234'567, "1,235M"},
                                                    {123'456'789, "123,457M"},
                                                    {999'499'999, "999,500M"},
                                                    {999'999'999, "1,000B"},
                                                    {PowerOfTen(12), "1,000T"},
                                                    {PowerOfTen(15), "1,000aa"},
                                                    {PowerOfTen(94), "10,000ba"},
                                                    {PowerOfTen(246), "1,000cz"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(NumericExtension::FormatNumber(amount), text);
    // The argument type decides: a plain int is written in full, while the same amount as a BigInt
    // was shortened above.
    EXPECT_EQ(NumericExtension::FormatNumber(1'234'567), "1,234,567");
    EXPECT_THROW(NumericExtension::FormatNumber(PowerOfTen(249)), std::out_of_range);
}

TEST(NumericExtension, WorksOnBigIntegers) {
    // Negative values are counted in whole bytes of two's complement, so -129 no longer fits 8
    // bits and takes 16.
    for (auto [value, bits] : {std::pair{0, 1}, {128, 8}, {256, 9}, {-1, 8}, {-128, 8}, {-129, 16}})
        EXPECT_EQ(NumericExtension::BitCount(value), bits) << value;
    EXPECT_EQ(NumericExtension::ModInverse(3, 11), 4);
    EXPECT_EQ(NumericExtension::ModInverse(10, 17), 12);
    EXPECT_THROW(NumericExtension::ModInverse(3, 0), std::domain_error);
    // Both operands exceed the range of double, so converting them before dividing would lose the
    // quotient.
    EXPECT_NEAR(NumericExtension::DivideAndReturnDouble(PowerOfTen(400), -PowerOfTen(399)), -10, 1e-12);
    EXPECT_EQ(NumericExtension::DivideAndReturnDouble(1, PowerOfTen(400)), 0);
    EXPECT_TRUE(std::isinf(NumericExtension::DivideAndReturnDouble(PowerOfTen(400), 1)));
    EXPECT_THROW(NumericExtension::DivideAndReturnDouble(PowerOfTen(400), 0), std::domain_error);

    // The exact value of the largest double, 1.7976931348623157e308.
    const BigInt largest = BigInt(
        "179769313486231570814527423731704356798070567525844996598917476803157260780028538760"
        "589558632766878171540458953514382464234321326889464182768467546703537516986049910576"
        "551282076245490090389328944075868508455133942304583236903222948165808559332123348274"
        "797826204144723168738177180919299881250404026184124858368");
    EXPECT_EQ(NumericExtension::bnDoubleMaxValue, largest);
    // largest + 1 would round back to largest as a double, so the limit has to be compared in
    // integers.
    for (auto [value, fits] : {std::pair{largest, true}, {largest + 1, false}, {-largest, true}, {-largest - 1, false}})
        EXPECT_EQ(NumericExtension::SafeCastToDouble(value), fits);
}

TEST(NumericExtension, RoundsMappedIntegersToEvenAndMultiplesTowardZero) {
    // 1 of 4 maps to 2.5, and the half goes to the even 2.
    EXPECT_EQ(NumericExtension::MapRange(1, 0, 4, 0, 10), 2);
    EXPECT_EQ(NumericExtension::RoundTo(-7, 3), -6);
    EXPECT_EQ(NumericExtension::RoundTo(7, 0), 0);
}

TEST(BigNumber, ReadsAndWritesDecimalTexts) {
    for (auto [text, written] : {std::pair{"0.10", ".1"},
                                 {"-100", "-100"},
                                 {"2.5E3", "2500"},
                                 {"-5e-3", "-.005"},
                                 {"012.340", "12.34"},
                                 {"-", "0"}})
        EXPECT_EQ(BigNumber(text).ToString(), written);
    for (const char* text : {"", "1.2.3", "1 2", "+5", "1e", "1e1.5", "--1"})
        EXPECT_THROW(BigNumber{text}, std::invalid_argument) << text;
    // Trailing zeros move into the scale, which leaves -1 as the base of -100.
    EXPECT_EQ(BigNumber("-100").numBase(), -1);
}

TEST(BigNumber, IsExactExceptInDivision) {
    Engine::Culture::SetCurrent(Engine::Culture::FromName("de-DE"));
    // With true, 0.1 is taken as the decimal it prints as. With false, its exact binary value is
    // kept, slightly above 0.1, and the sum therefore exceeds 0.3.
    EXPECT_EQ(BigNumber(0.1, true) + BigNumber("0.2"), BigNumber("0.3"));
    EXPECT_GT(BigNumber(0.1, false) + BigNumber(0.2, false), BigNumber("0.3"));
    EXPECT_EQ(BigNumber(-0.1, false).ToString(), "-.1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(BigNumber(1e20, false) - BigNumber("-1.5") * BigNumber("4"), BigNumber("100000000000000000006"));
    EXPECT_TRUE(BigNumber::IsToStringCorrect(0.5));
    // The quotient is cut after 21 digits, not rounded, or it would end in 7.
    EXPECT_EQ((BigNumber("2") / BigNumber("3")).ToString(), "." + std::string(21, '6'));
    EXPECT_EQ((BigNumber("10") / BigNumber("-4")).ToString(), "-2.5");

    // Dividing by zero does not throw. The undefined result passes through the addition and makes
    // every comparison false, even !=, which is true for a floating-point NaN.
    const BigNumber undefined = BigNumber("1") / BigNumber("0") + BigNumber("1");
    EXPECT_EQ(undefined.ToString(), "undefined");
    EXPECT_FALSE(undefined == undefined || undefined != undefined || undefined <= undefined || undefined > undefined);
}

TEST(NumericType, ComparesNumbersAndRefusesOtherTypes) {
    EXPECT_TRUE(NumericType<int>(3) < NumericType<int>(5));
    // NaN is neither below nor above 1, and that counts as equal here.
    EXPECT_TRUE(NumericType<float>(NAN) == NumericType<float>(1));
    EXPECT_THROW(NumericType<bool>(true), NumericTypeExpectedException);

    NumericType<> untyped(4'000'000'000u);
    EXPECT_TRUE(untyped > NumericType<>(1u));
    EXPECT_EQ(untyped.ToString(), "4000000000");
    EXPECT_THROW(void(untyped < NumericType<>(1)), std::bad_variant_access);
    EXPECT_THROW(NumericType<>("1"), NumericTypeExpectedException);

    EXPECT_EQ(NumericType<int16_t>(2).type(), typeid(int16_t));
    // The stored value becomes a double while type() keeps the type given at construction.
    // Comparison goes by the stored value, so an unsigned partner no longer matches.
    untyped.SetValue(1.5);
    EXPECT_EQ(untyped.type(), typeid(unsigned));
    EXPECT_THROW(void(untyped < NumericType<>(1u)), std::bad_variant_access);
}

TEST(Ranges, AreAuthoredAndDrawAnewOnEachRead) {
    struct Tuning : Engine::Component {
        RangeFloat span;
        IntRange count;
        std::vector<IntList> waves;
        void Describe(Engine::Fields& fields) override { ENGINE_FIELDS(fields, span, count, waves); }
    };
    // The parser finds the component by this name, so registration must come before Parse.
    Engine::Types::Register<Tuning>("Tuning");
    const Tuning& tuning = *Engine::Templates::Parse(R"({"Tuning": {
        "span": {"start": 2, "end": 5}, "count": {"min": 1, "max": 3}, "waves": [{"items": [4]}]}})")
                                .GetComponent<Tuning>();
    std::set<int> drawn;
    // Each conversion of count to int draws again. The maximum of 3 is exclusive, and 50 even
    // draws would miss 1 or 2 with a chance of about 2^-49.
    for (int i = 0; i < 50; ++i) drawn.insert(tuning.count);
    EXPECT_EQ(drawn, (std::set{1, 2}));
    EXPECT_EQ(tuning.span.length(), 3);
    EXPECT_EQ(tuning.waves.at(0).items, std::vector{4});
}

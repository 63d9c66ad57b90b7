/*
 * Checks time stamps and durations, string building and cutting, the parsing of vectors, colours
 * and numbers, and how the current culture affects them. Culture, time zone, frozen clock and
 * localizer are process-wide settings, so a test sets what it depends on before it calls anything.
 * The parsers also share caches between calls, and two tests look into those directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "framework/core/numbers/NumericExtension.h"
#include "framework/core/text/GlobalizationExtension.h"
#include "framework/core/text/StringExtension.h"
#include "framework/core/text/StringOp.h"
#include "framework/core/text/StringUtil.h"
#include "framework/core/time/TimeUtil.h"
#include "platform/base/WallClock.h"
#include "tests/support/LogCapture.h"

using namespace Tavrin;
using namespace Engine;

TEST(TimeUtil, StampsRoundHalfToEvenAndEndIn2038) {
    const auto stamp = [](double seconds) { return TimeUtil::GetTimeStamp(TimeUtil::UNIX_EPOCH.AddSeconds(seconds)); };
    EXPECT_EQ(stamp(1.5), 2);
    EXPECT_EQ(stamp(2.5), 2);
    // The largest 32-bit stamp. The extra 0.25 rounds away, but 0.5 is a tie that goes to the even
    // 2147483648, which no longer fits.
    EXPECT_EQ(stamp(2147483647.25), 2147483647);
    EXPECT_THROW(stamp(2147483647.5), std::overflow_error);
}

TEST(TimeUtil, DaysAreGregorianUtcDaysInEveryCultureAndZone) {
    // POSIX zone strings count westward, so -5:30 means ahead of UTC. Local time is already 1
    // March, which would show up if a day were taken from it. The Persian culture does the same
    // for a day taken from the culture's calendar.
    setenv("TZ", "<+0530>-5:30", 1);
    Culture::SetCurrent(Culture::FromName("fa-IR"));
    WallClock::Freeze(WallClock::TimePoint(std::chrono::seconds(1'709'251'199))); // The last second of a leap day.
    EXPECT_EQ(TimeUtil::GetYYYYMMDD(), "20240229");
    EXPECT_EQ(TimeUtil::GetYYMMDD(TimeUtil::GetTimeStamp() + 1), 240301);
    EXPECT_EQ(TimeUtil::GetTomorrow(), TimeUtil::GetDateTimeFromYYYYMMDD("20240301"));
    EXPECT_EQ(TimeUtil::GetTodayRemain(), 1);
    // Yesterday began one whole day and 86399 seconds ago: 1 - 2 * 86400 = -172799.
    EXPECT_EQ(TimeUtil::GetRemain(TimeUtil::GetYesterday()), 1 - 2 * TimeUtil::DT_DAY);
    EXPECT_EQ(TimeUtil::GetTimeZoneOffset(), "+05:30");
    setenv("TZ", "UTC0", 1);
    EXPECT_EQ(TimeUtil::GetTimeZoneOffset(), "-00:00");
}

TEST(TimeUtil, WritesDurations) {
    Culture::SetCurrent(Culture::Invariant());
    // Hours do not roll over into days in the clock form, so 360000 seconds read 100:00:00, while
    // the short form keeps just the largest unit, 4D. For -75 the division gives -1 minute and -15
    // seconds, and both keep their sign.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {0, "00:00", "", " less than a minute ago"},    {59, "00:59", "59S", " less than a minute ago"},
        {60, "01:00", "1M", " less than a minute ago"}, {65, "01:05", "1M", " about a minute ago"},
        {3600, "01:00:00", "1H", " 60 minutes ago"},    {86400, "24:00:00", "1D", " about 24 hours ago"},
        {360000, "100:00:00", "4D", " 4 days ago"},     {-75, "-01:-15", "", " about a minute from now"}};
    for (auto [seconds, clock, unit, phrase] : cases) {
        EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(seconds), clock);
        EXPECT_EQ(TimeUtil::ConvertTime_Short(seconds), unit);
        EXPECT_EQ(TimeUtil::ConvertTimeAgo(seconds), phrase);
    }
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(65.9f, true), "00:01:05");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(-1, false, false), "--:--");

    TimeUtil::SetLocalizer([](const std::string& key) { return key == "@h" ? "{0} Std." : "?"; });
    EXPECT_EQ(TimeUtil::ConvertTime_Short(7200, "@d", "@h"), "2 Std.");
    // No key is passed for minutes, so the built-in letter is used and the localizer is not asked.
    EXPECT_EQ(TimeUtil::ConvertTime_Short(120, "@d", "@h"), "2M");
}

TEST(StringUtil, BuildsTextsAndPaths) {
    EXPECT_EQ(StringUtil::Concat("a", 1, true), "a1True");
    EXPECT_EQ(StringUtil::Concat(std::vector{1, 2}), "12");
    EXPECT_EQ(StringUtil::Format("<{0}>", StringUtil::Join("/", std::vector{"a", "b"})), "<a/b>");
    // A separator is added once the text so far is not empty. The first empty part thus leaves no
    // trace, while the later ones give a, a/, a//b and a//b/.
    EXPECT_EQ(StringUtil::Combine({"", "a", "", "b", ""}), "a//b/");
}

TEST(StringOp, EditsInPlace) {
    EXPECT_EQ(std::string(StringOp::i() + 1 + ' ' + false), "1 False");
    // Remove counts characters, not bytes: position 1 holds the two-byte Ñ, which goes as a whole.
    EXPECT_EQ((StringOp::i() + " año-1 ").Trim().ToUpper().Replace("-", "+").Remove(1, 1).ToString(), "AO+1");
    EXPECT_EQ((StringOp::small() + "   ").Trim().ToString(), "   ");
    // Asking for the shared builder empties it, so there is nothing left to remove.
    EXPECT_THROW(StringOp::i().Remove(0, 1), std::out_of_range);
}

TEST(StringOp, AnotherThreadDoesNotGetTheSharedBuilder) {
    const LogCapture log;
    // The reference stays on the shared builder, so text written there by the other thread would
    // show up in the check below.
    const StringOp& shared = StringOp::i() + "mine";
    std::thread([] { StringOp::i() + "theirs"; }).join();
    EXPECT_EQ(shared.ToString(), "mine");
    EXPECT_TRUE(log.Contains("Execute from another thread."));
}

TEST(StringExtension, CutsBetweenCharacters) {
    // The sign of the count is ignored, so -2 keeps two characters.
    EXPECT_EQ(StringExtension::Left("año", -2), "añ");
    EXPECT_EQ(StringExtension::Right("a😀", 1), "😀");
    EXPECT_EQ(StringExtension::Right("ab", 5), "ab");
    EXPECT_EQ(StringExtension::Reverse("añ😀"), "😀ña");
    EXPECT_EQ(StringExtension::EnsureNotStartWith("//a", "/"), "/a");
}

TEST(StringExtension, ReadsDataTextsAlikeInEveryCulture) {
    Culture::SetCurrent(Culture::FromName("de-DE"));
    // The German culture writes a decimal comma, yet the point is read as decimal here. An empty
    // part counts as 0, but a part missing altogether throws, as with "1,2".
    EXPECT_EQ(StringExtension::ToVector3("1.5,,3"), Vec3(1.5f, 0, 3));
    EXPECT_EQ(StringExtension::ToVector3("2"), Vec3(0, 180, 0));
    EXPECT_EQ(StringExtension::ToVector2("1,2,ignored"), Vec2(1, 2));
    EXPECT_THROW(StringExtension::ToVector3("1,2"), std::out_of_range);
    EXPECT_EQ(StringExtension::ToFloatArray("0.5,2"), (std::vector{0.5f, 2.f}));
    // Without a comma each digit becomes an element of its own, which is why the minus in "-1"
    // cannot be read.
    EXPECT_EQ(StringExtension::ToIntArray("12"), (std::vector{1, 2}));
    EXPECT_EQ(StringExtension::ToIntArray("12,3"), (std::vector{12, 3}));
    EXPECT_THROW(StringExtension::ToIntArray("-1"), FormatError);
    // Pairs of hex digits over 255: 23 is 35, B7 is 183 and 58 is 88. Alpha defaults to 1.
    EXPECT_EQ(StringExtension::ToColor("#23B758"), (Color{35 / 255.f, 183 / 255.f, 88 / 255.f, 1}));
    EXPECT_EQ(StringExtension::ToColor("#23"), CLEAR);
}

TEST(StringExtension, DefaultsDoNotReachOtherCallsThroughTheCache) {
    EXPECT_EQ(StringExtension::ToVector3("5", Vec3(9)), Vec3(5, 9, 9));
    // The cache keeps the parts as read, with gaps for the missing ones. Defaults are filled in
    // after the lookup, so the 9 from the earlier call does not come back.
    EXPECT_EQ(StringExtension::ToVector3("5", Vec3(7)), Vec3(5, 7, 7));
    EXPECT_THROW(StringExtension::ToVector3("5"), std::out_of_range);
    EXPECT_EQ(StringExtension::ToVector2(",2", Vec2(9)), Vec2(9, 2));
    EXPECT_EQ(StringExtension::ToVector2(",2"), Vec2(0, 2));
}

TEST(StringExtension, EachReaderKeepsWhatItReadInACacheOfItsOwn) {
    using namespace StringExtension;
    using Three = Components<3>;
    EXPECT_EQ(ToVector3("5", Vec3(9)), Vec3(5, 9, 9));
    EXPECT_EQ(vector3Lookup().Get("5"), (Three{5, std::nullopt, std::nullopt}));
    ToVector3("1");
    // A lone "1" is a shorthand answered without going through the cache.
    EXPECT_FALSE(vector3Lookup().Has("1"));

    const Quat turned = ToQuaternion("0,90,0");
    EXPECT_EQ(quaternionLookup().Get("0,90,0"), turned);
    EXPECT_FALSE(vector3Lookup().Has("0,90,0"));
    EXPECT_THROW(ToQuaternion("0,90"), std::out_of_range);
    EXPECT_FALSE(quaternionLookup().Has("0,90"));

    ToColor("#23");
    // A colour that cannot be read is cached too, unlike the failed quaternion above.
    EXPECT_TRUE(colorLookup().Has("#23"));

    // A hundred new entries push out the older "5", while "0,0,0", the first of them, still fits.
    for (int i = 0; i < 100; ++i) ToVector3(Format("{0},0,0", i));
    EXPECT_FALSE(vector3Lookup().Has("5"));
    EXPECT_TRUE(vector3Lookup().Has("0,0,0"));
}

TEST(Globalization, TheFixChangesParsingButNotDisplay) {
    Culture::SetCurrent(Culture::FromName("en-US"));
    GlobalizationUtil::FixNumberDecimalSeparator();
    // This culture already uses a point, so there was nothing to fix and the flag stays false.
    EXPECT_FALSE(GlobalizationUtil::isFixedNumberDecimalSeparator);

    Culture::SetCurrent(Culture::FromName("de-DE"));
    EXPECT_EQ(GlobalizationExtension::ToStringIC(3.14159f, 2), "3.14");
    EXPECT_EQ(NumericExtension::FormatNumber(BigInt(1'234'567)), "1,235M");
    GlobalizationUtil::FixNumberDecimalSeparator();
    EXPECT_EQ(Parse<float>("1.5"), 1.5f);
    EXPECT_EQ(GlobalizationExtension::ToStringC(1'234'567, "N1"), "1.234.567,0");
    // The same call gave 1,235M before the fix, so FormatNumber follows it, whereas the N1 format
    // keeps the German signs.
    EXPECT_EQ(NumericExtension::FormatNumber(BigInt(1'234'567)), "1.235M");
}

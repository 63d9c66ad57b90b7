/*
 * Checks dates and time spans as text in both directions, with the time zone set through TZ and
 * the wall clock frozen so that results do not depend on the machine. Ticks are 100 nanoseconds,
 * counted from the start of year 1 for a DateTime.
 */
#include "platform/base/text/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "platform/base/WallClock.h"
#include "platform/base/text/NumberText.h"

using namespace Engine;

TEST(DateTime, ReadsTheWallClockInBothZones) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    WallClock::Freeze(WallClock::TimePoint(std::chrono::seconds(1'711'845'000))); // Half an hour before summer time.
    EXPECT_EQ(DateTime::UtcNow().ToString("o"), "2024-03-31T00:30:00.0000000Z");
    EXPECT_EQ(DateTime::Now().ToString("o"), "2024-03-31T01:30:00.0000000+01:00");
    // From 01:30 one hour leads to 03:30, because local time skips from 02:00 to 03:00.
    WallClock::Advance(std::chrono::hours(1));
    EXPECT_EQ(DateTime::Now().ToString("o"), "2024-03-31T03:30:00.0000000+02:00");
}

TEST(DateTime, RoundTripsValueAndKind) {
    // The zone matches the offset of the last text below, which is written back as local time.
    setenv("TZ", "<+09>-9", 1);
    for (const char* text :
         {"0001-01-01T00:00:00.0000000", "9999-12-31T23:59:59.9999999Z", "2024-05-01T10:20:30.1234567+09:00"})
        EXPECT_EQ(DateTime::ParseRoundTrip(text).ToString("o"), text);
    // Half a second is 5,000,000 ticks on top of those up to 1970.
    EXPECT_EQ(DateTime::ParseRoundTrip("1970-01-01T00:00:00.5Z").ticks, 621'355'968'005'000'000);
    // A default DateTime is the earliest one there is, so even a second less is out of range.
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
}

TEST(DateTime, FollowsPatterns) {
    const auto time = DateTime::FromParts(2024, 2, 29, 0, 7, 9);
    // Quoted letters are copied, while the bare d gives the day. Hour 0 reads as 12 AM on the
    // twelve-hour clock.
    EXPECT_EQ(time.ToString("yyMMdd 'day' d h:mm:ss tt"), "240229 day 29 12:07:09 AM");
    EXPECT_EQ(time.ToGeneralString(Culture::Invariant()), "02/29/2024 00:07:09");
    EXPECT_EQ(time.ToGeneralString(Culture::FromName("de-DE")), "29.02.24, 00:07:09");
    EXPECT_EQ(DateTime::ParseExact("29.2.24 12:07:09 AM", "d.M.yy hh:mm:ss tt"), time);
    // The offset is taken off and the result is in UTC: 05:30 at +05:30 is midnight.
    EXPECT_EQ(DateTime::ParseExact("20240229 05:30+05:30", "yyyyMMdd HH:mmzzz").ToString("o"),
              "2024-02-29T00:00:00.0000000Z");
    // Besides wrong lengths, these include a 29 February outside a leap year, month 13 and year 0.
    for (const char* text : {"", "2024022", "202402290", "20230229", "20241301", "00000101", "2024-2-9"})
        EXPECT_THROW(DateTime::ParseExact(text, "yyyyMMdd"), FormatError) << text;
}

TEST(TimeSpan, RoundTripsItsText) {
    // 937,845,000,000 ticks are 93,784.5 seconds: one day, 2 hours, 3 minutes and 4.5 seconds. The
    // smallest value is a case of its own, since its magnitude does not fit in an int64_t.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00:00:00"},
        {-1, "-00:00:00.0000001"},
        {937'845'000'000, "1.02:03:04.5000000"},
        {std::numeric_limits<int64_t>::min(), "-10675199.02:48:05.4775808"}};
    for (auto [ticks, text] : cases) {
        EXPECT_EQ(TimeSpan{ticks}.ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text).ticks, ticks);
    }
    // Hours stop at 23 and minutes at 59; a span too long to hold is a FormatError as well, not an
    // overflow.
    for (const char* text : {"", "24:00:00", "1:60", "1.5", "00:00:00x", "99999999.00:00:00"})
        EXPECT_THROW(TimeSpan::Parse(text), FormatError) << text;
}

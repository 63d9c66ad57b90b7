/*
 * Converts between tick counts and calendar fields, and between the UTC and local clocks, by
 * moving the epoch from year 1 to 1970 and leaving the calendar to std::chrono and the zone to the
 * C library. The zone conversions go through operator+, so they too throw when the result leaves
 * the range of years.
 */
#include "platform/base/text/DateTime.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "platform/base/WallClock.h"

namespace Engine {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;

/// The first tick of the year 10000.
constexpr int64_t END_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY;

std::chrono::sys_time<Ticks> SystemTime(DateTime time) {
    return std::chrono::sys_time<Ticks>(Ticks(time.ticks - DateTime::UNIX_EPOCH_TICKS));
}

std::chrono::year_month_day CalendarDate(DateTime time) {
    // Rounds down, since moments before 1970 are negative: noon on 1969-12-31 is day -0.5 and
    // belongs to day -1.
    return std::chrono::floor<std::chrono::days>(SystemTime(time));
}

/// How far the device's clock is ahead of UTC at that moment.
TimeSpan LocalOffset(DateTime utc) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(SystemTime(utc)).time_since_epoch().count();
    std::tm local{};
    tzset();
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND};
}

} // namespace

DateTime DateTime::UtcNow() {
    return {UNIX_EPOCH_TICKS + std::chrono::floor<Ticks>(WallClock::Now().time_since_epoch()).count(), Kind::Utc};
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    const auto date = std::chrono::year(year) / month / day;
    // The plain numbers are checked besides the date, because chrono may keep a month or day in a
    // single byte, where 257 could turn into a valid 1. The date's own check refuses 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        throw std::out_of_range("There is no such date or time");
    const Ticks sinceEpoch =
        std::chrono::sys_days(date).time_since_epoch() + std::chrono::seconds(hour * 3600 + minute * 60 + second);
    return {UNIX_EPOCH_TICKS + sinceEpoch.count(), kind};
}

int DateTime::year() const {
    return int(CalendarDate(*this).year());
}

int DateTime::month() const {
    return int(unsigned(CalendarDate(*this).month()));
}

int DateTime::day() const {
    return int(unsigned(CalendarDate(*this).day()));
}

DateTime DateTime::ToLocalTime() const {
    return kind == Kind::Local ? *this : DateTime{ticks, Kind::Local} + LocalOffset(*this);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == Kind::Utc) return *this;
    // The offset depends on the very moment that is sought. A first guess is near enough to find it.
    const DateTime guess{ticks - LocalOffset(*this).ticks};
    // Only this result is range-checked; the guess may fall outside the years without throwing. At
    // +09:00, a reading of 09:00 gives the guess 00:00, whose offset leads to 00:00 UTC.
    return DateTime{ticks, Kind::Utc} - LocalOffset(guess);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Compared this way round because adding first could overflow for a huge span.
    if (span.ticks < -ticks || span.ticks >= END_TICKS - ticks)
        throw std::out_of_range("The date lies outside the years 1 to 9999");
    return {ticks + span.ticks, kind};
}

} // namespace Engine

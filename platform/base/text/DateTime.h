#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/text/Culture.h"
#include "platform/base/text/TimeSpan.h"

namespace Engine {

/// A clock reading in the Gregorian years 1 to 9999: ticks since 0001-01-01 00:00:00, and which clock it was read from.
/// Comparing and subtracting look at the ticks alone. Leaving the range of years throws `std::out_of_range`.
///
/// Patterns are made of yyyy, yy, MM, dd, HH, hh, mm, ss (one letter: no leading zero), f to fffffff, tt (AM or PM),
/// zzz (the offset, "+09:00"), K (the offset, "Z" or nothing, by kind) and other or 'quoted' text. "o" is the
/// round-trip form, "2024-05-01T10:20:30.1234567Z". Patterns give the same ASCII text in every culture.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    static constexpr int64_t UNIX_EPOCH_TICKS = 719'162 * TimeSpan::TICKS_PER_DAY;

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    /// These two read the `WallClock`.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              Kind kind = Kind::Unspecified);

    /// Reads a text that matches `pattern` exactly. With a zone in the text the result is UTC, else unspecified.
    /// Throws `FormatError`.
    static DateTime ParseExact(std::string_view text, std::string_view pattern);
    /// Restores value and kind from the "o" form; the fraction may be shorter or absent. Throws `FormatError`.
    static DateTime ParseRoundTrip(std::string_view text);

    /// Without a pattern, `ToGeneralString` in the current culture.
    std::string ToString(std::string_view pattern = {}) const;
    /// The short date and the time, in the order and with the marks of `culture`.
    std::string ToGeneralString(const Culture& culture) const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return int(ticks / TimeSpan::TICKS_PER_HOUR % 24); }
    int minute() const { return int(ticks / TimeSpan::TICKS_PER_MINUTE % 60); }
    int second() const { return int(ticks / TimeSpan::TICKS_PER_SECOND % 60); }
    /// Midnight of the same day.
    DateTime date() const { return {ticks - ticks % TimeSpan::TICKS_PER_DAY, kind}; }

    /// An unspecified reading is taken to be on the other clock.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

} // namespace Engine

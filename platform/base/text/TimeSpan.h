#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    int64_t ticks = 0;

    /// These round to the nearest tick, and throw `std::overflow_error` for a length that does not fit.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    /// Reads what `ToString` writes; the seconds may be left out, and a bare number counts days. Throws `FormatError`.
    static TimeSpan Parse(std::string_view text);
    /// "[-][d.]hh:mm:ss[.fffffff]" in every culture.
    std::string ToString() const;

    double totalMilliseconds() const { return double(ticks) / (TICKS_PER_SECOND / 1000); }
    double totalSeconds() const { return double(ticks) / TICKS_PER_SECOND; }
    double totalMinutes() const { return double(ticks) / TICKS_PER_MINUTE; }
    double totalHours() const { return double(ticks) / TICKS_PER_HOUR; }
    double totalDays() const { return double(ticks) / TICKS_PER_DAY; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

} // namespace Engine

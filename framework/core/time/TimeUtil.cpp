/*
 * Turns UTC clock readings into epoch seconds, day numbers and countdowns, and counts of seconds
 * into display texts. Differences between dates that become whole seconds pass through
 * `WholeSeconds`, which does the range check. The duration texts try units from the largest down
 * and cut the count to a whole number. The one state that changes is the localizer, which
 * `ConvertTime_Short` consults for formats given as keys.
 */
#include "framework/core/time/TimeUtil.h"

#include <cmath>
#include <stdexcept>

#include "platform/base/Math.h"
#include "platform/base/text/Format.h"

namespace Tavrin::TimeUtil {

using Engine::DateTime;
using Engine::Format;

// The transparent `std::less<>` lets `Word` search by `string_view` without building a string.
const std::map<std::string, std::string, std::less<>> TIMEAGO_STRINGS = {
    {"prefixAgo", ""},
    {"prefixFromNow", ""},
    {"suffixAgo", "ago"},
    {"suffixFromNow", "from now"},
    {"seconds", "less than a minute"},
    {"minute", "about a minute"},
    {"minutes", "{0} minutes"},
    {"hour", "about an hour"},
    {"hours", "about {0} hours"},
    {"day", "a day"},
    {"days", "{0} days"},
    {"wordSeparator", " "},
};

namespace {

// Shared by the writer and the reader of day texts, so that each accepts the other's form.
constexpr std::string_view DAY_PATTERN = "yyyyMMdd";

std::function<std::string(const std::string&)> localize;

int WholeSeconds(Engine::TimeSpan span) {
    const int seconds = Engine::RoundToInt(span.totalSeconds());
    // The rounded double serves as the reference: if the `int` differs from it, the value did not
    // fit.
    if (seconds != std::nearbyint(span.totalSeconds())) throw std::overflow_error("The time does not fit in 32 bits");
    return seconds;
}

int SixDigitDate(DateTime date) {
    // 2024-03-05 becomes 240305. Being a number, it has no leading zero: 2005-03-05 becomes 50305.
    return date.year() % 100 * 10000 + date.month() * 100 + date.day();
}

// `key` must be in the table, because the result of the search is used unchecked.
const std::string& Word(std::string_view key) {
    return TIMEAGO_STRINGS.find(key)->second;
}

std::string RoughDuration(int64_t seconds) {
    const struct {
        int length;
        std::string_view one, many;
    } units[] = {{DT_DAY, "day", "days"}, {DT_HOUR, "hour", "hours"}, {DT_MINUTE, "minute", "minutes"}};
    // The comparison is strict, so a unit starts one second after its length: 3600 gives "60
    // minutes", and 3601 gives "about an hour".
    for (auto [length, one, many] : units)
        if (seconds > length) return Format(Word(seconds / length == 1 ? one : many), seconds / length);
    return Word("seconds");
}

} // namespace

int GetTimeStamp() {
    return GetTimeStamp(DateTime::UtcNow());
}

int GetTimeStamp(DateTime date) {
    return WholeSeconds(date - UNIX_EPOCH);
}

double GetTimeStampMS() {
    return (DateTime::UtcNow() - UNIX_EPOCH).totalSeconds();
}

DateTime ConvertTimeStampToDateTime(int seconds) {
    return UNIX_EPOCH + Engine::TimeSpan{seconds * Engine::TimeSpan::TICKS_PER_SECOND};
}

int GetYYMMDD() {
    return SixDigitDate(DateTime::UtcNow());
}

int GetYYMMDD(int seconds) {
    return SixDigitDate(ConvertTimeStampToDateTime(seconds));
}

std::string GetYYYYMMDD() {
    return DateTime::UtcNow().ToString(DAY_PATTERN);
}

DateTime GetDateTimeFromYYYYMMDD(std::string_view date) {
    return GetDateTime(date, DAY_PATTERN);
}

DateTime GetDateTime(std::string_view date, std::string_view format) {
    return DateTime::ParseExact(date, format);
}

DateTime GetYesterday() {
    return GetDay(-1);
}

DateTime GetTomorrow() {
    return GetDay(1);
}

DateTime GetDay(int offsetDay) {
    // Only the ticks are handed on, so the result has the kind that `DateTime` takes by default.
    return {DateTime::UtcNow().AddDays(offsetDay).date().ticks};
}

int GetTodayRemain() {
    // The clock is read once, so that midnight and the current time belong to the same day even
    // when the call falls on the change of day.
    const DateTime now = DateTime::UtcNow();
    return WholeSeconds(now.date().AddDays(1) - now);
}

int GetRemain(DateTime date) {
    // Negative once `date` has passed.
    return WholeSeconds(date - DateTime::UtcNow());
}

std::string GetTimeZoneOffset() {
    const DateTime now = DateTime::UtcNow();
    const int minutes = Engine::RoundToInt((now.ToLocalTime() - now).totalMinutes());
    // The sign is written separately and both parts use the absolute value, so -210 minutes gives
    // "-03:30" without a second minus.
    return Format("{0}{1:00}:{2:00}", minutes > 0 ? '+' : '-', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::string ConvertTimeAgo(int seconds) {
    const bool ahead = seconds < 0;
    const std::string& separator = Word("wordSeparator");
    // Widening before `std::abs` matters for the smallest `int`, whose absolute value does not fit
    // in 32 bits. With the empty prefix, -7200 gives " about 2 hours from now".
    return Word(ahead ? "prefixFromNow" : "prefixAgo") + separator + RoughDuration(std::abs(int64_t(seconds))) +
           separator + Word(ahead ? "suffixFromNow" : "suffixAgo");
}

std::string ConvertTime_HHMMSS(int seconds, bool forceDisplayHours, bool forcePositive) {
    if (seconds < 0 && !forcePositive) return forceDisplayHours ? "--:--:--" : "--:--";
    // Hours are not wrapped into days: 90000 seconds gives "25:00:00".
    const int h = seconds / DT_HOUR, m = seconds / DT_MINUTE % 60, s = seconds % 60;
    return h > 0 || forceDisplayHours ? Format("{0:00}:{1:00}:{2:00}", h, m, s) : Format("{0:00}:{1:00}", m, s);
}

std::string ConvertTime_HHMMSS(float seconds, bool forceDisplayHours) {
    // Rounds down, so 59.9 still shows "00:59". `forcePositive` keeps its default.
    return ConvertTime_HHMMSS(Engine::FloorToInt(seconds), forceDisplayHours);
}

std::string ConvertTime_Short(int seconds, std::string_view formatD, std::string_view formatH, std::string_view formatM,
                              std::string_view formatS) {
    const struct {
        int length;
        std::string_view key, builtIn;
    } units[] = {
        {DT_DAY, formatD, "{0}D"}, {DT_HOUR, formatH, "{0}H"}, {DT_MINUTE, formatM, "{0}M"}, {1, formatS, "{0}S"}};
    for (auto [length, key, builtIn] : units) {
        // Zero and negative counts fall short of every unit, down to the single second, and end in
        // the empty text. 7199 skips days and gives "1H".
        if (seconds < length) continue;
        // Without a key the built-in format is used directly, and the localizer is not asked.
        if (key.empty()) return Format(builtIn, seconds / length);
        return Format(localize ? localize(std::string(key)) : std::string(key), seconds / length);
    }
    return "";
}

std::string ConvertTime_Short(float seconds, std::string_view formatD, std::string_view formatH,
                              std::string_view formatM, std::string_view formatS) {
    return ConvertTime_Short(Engine::FloorToInt(seconds), formatD, formatH, formatM, formatS);
}

void SetLocalizer(std::function<std::string(const std::string&)> localizer) {
    // Replaces the previous lookup; an empty function makes keys stand for themselves again. No
    // lock guards it, so it must not change while another thread formats.
    localize = std::move(localizer);
}

} // namespace Tavrin::TimeUtil

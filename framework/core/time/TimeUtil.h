#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/text/DateTime.h"

/// The time base of everything that is stored or sent, and the texts of durations. Days are UTC days, and dates are
/// Gregorian in ASCII digits whatever the culture. Whole seconds round half to even, and throw `std::overflow_error`
/// beyond 32 bits.
namespace Tavrin::TimeUtil {

inline constexpr Engine::DateTime UNIX_EPOCH{Engine::DateTime::UNIX_EPOCH_TICKS, Engine::DateTime::Kind::Utc};
inline constexpr int DT_MINUTE = 60;
inline constexpr int DT_HOUR = 3600;
inline constexpr int DT_DAY = 86400;

/// The words of `ConvertTimeAgo`: a prefix and a suffix for the past and for the future, a phrase for each size of
/// duration ("{0}" is the count) and the separator between them.
extern const std::map<std::string, std::string, std::less<>> TIMEAGO_STRINGS;

/// Seconds since `UNIX_EPOCH`.
int GetTimeStamp();
/// The date's reading is taken as UTC, whatever its kind.
int GetTimeStamp(Engine::DateTime date);
/// Seconds, not milliseconds, with their fraction.
double GetTimeStampMS();
Engine::DateTime ConvertTimeStampToDateTime(int seconds);

int GetYYMMDD();
int GetYYMMDD(int seconds);
std::string GetYYYYMMDD();
/// These two throw `Engine::FormatError` for a text that does not match.
Engine::DateTime GetDateTimeFromYYYYMMDD(std::string_view date);
Engine::DateTime GetDateTime(std::string_view date, std::string_view format);

/// Midnight at the start of that day.
Engine::DateTime GetYesterday();
Engine::DateTime GetTomorrow();
Engine::DateTime GetDay(int offsetDay);

/// Seconds until midnight, and until `date`.
int GetTodayRemain();
int GetRemain(Engine::DateTime date);

/// The device's offset, such as "+05:30". UTC itself is "-00:00".
std::string GetTimeZoneOffset();

/// A phrase such as " 5 minutes ago", with its leading space. Negative seconds lie ahead.
std::string ConvertTimeAgo(int seconds);

/// "01:05", or "01:00:05" from one hour up. Without `forcePositive`, a negative count shows dashes.
std::string ConvertTime_HHMMSS(int seconds, bool forceDisplayHours = false, bool forcePositive = true);
std::string ConvertTime_HHMMSS(float seconds, bool forceDisplayHours = false);

/// The largest whole unit alone, such as "2D"; empty for no time. Each format is a text key for the localizer, whose
/// text holds "{0}".
std::string ConvertTime_Short(int seconds, std::string_view formatD = {}, std::string_view formatH = {},
                              std::string_view formatM = {}, std::string_view formatS = {});
std::string ConvertTime_Short(float seconds, std::string_view formatD = {}, std::string_view formatH = {},
                              std::string_view formatM = {}, std::string_view formatS = {});

/// Installs the lookup of text keys, which lives in a higher layer. Until then a key is its own text.
void SetLocalizer(std::function<std::string(const std::string& key)> localizer);

} // namespace Tavrin::TimeUtil

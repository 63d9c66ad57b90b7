/*
 * Counts days from the Unix epoch to turn a time into a season numbered from 1, and a season back
 * into its dates.
 */
#include "backend/data/Calendar.h"

#include <cmath>

#include "platform/base/text/DateTime.h"

namespace Backend {
namespace {

using Engine::DateTime;

constexpr const char* DATE_PATTERN = "yyyy-MM-dd";
constexpr DateTime DAY_ZERO{DateTime::UNIX_EPOCH_TICKS};

} // namespace

Calendar::Calendar(const Rules::Seasons& seasons)
    : firstDay(int((DateTime::ParseExact(seasons.firstDay, DATE_PATTERN) - DAY_ZERO).ticks /
                   Engine::TimeSpan::TICKS_PER_DAY)),
      daysPerSeason(seasons.days) {}

int Calendar::Season(int64_t time) const {
    // Floored, as integer division rounds towards zero: with 30 days a season, the day before the
    // first gives floor(-1 / 30) + 1 = 0, not 1.
    return int(std::floor(double(Day(time) - firstDay) / daysPerSeason)) + 1;
}

std::string Calendar::Dates(int season) const {
    const DateTime start = DAY_ZERO.AddDays(firstDay + (season - 1) * daysPerSeason);
    return start.ToString(DATE_PATTERN) + " – " + start.AddDays(daysPerSeason - 1).ToString(DATE_PATTERN);
}

} // namespace Backend

#pragma once

#include <cstdint>
#include <string>

#include "backend/data/Rules.h"

namespace Backend {

/// Turns Unix seconds into UTC days and seasons.
class Calendar {
public:
    static constexpr int64_t DAY = 24 * 60 * 60;

    static int Day(int64_t time) { return int(time / DAY); }
    static int SecondsToNextDay(int64_t time) { return int(DAY - time % DAY); }

    explicit Calendar(const Rules::Seasons& seasons);

    int Season(int64_t time) const;
    /// The season's first and last day, for display.
    std::string Dates(int season) const;

private:
    int firstDay;
    int daysPerSeason;
};

} // namespace Backend

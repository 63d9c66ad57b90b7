/*
 * Converts time spans to and from seconds and text, with a signed count of ticks as the one stored
 * form. `Parse` takes the text apart with a `ClockScanner` and sums the parts under overflow
 * checks. `ToString` divides the ticks into the same parts again.
 */
#include "platform/base/text/TimeSpan.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/base/text/ClockScanner.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"

namespace Engine {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = std::round(seconds * TICKS_PER_SECOND);
    // Written as a negation so that NaN is refused too. The cast below would be undefined for such
    // values.
    if (!(std::abs(ticks) < 0x1p63)) throw std::overflow_error("The time span is too long");
    return {int64_t(ticks)};
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    ClockScanner scanner(Text::Trim(text));
    const int sign = scanner.Take("-") ? -1 : 1;
    int days = scanner.Number(1, 8);
    int64_t rest = 0;
    if (!scanner.done()) {
        // The first number is days only before a "." or at the end; otherwise it was the hours.
        // "1.02:03" is a day, two hours and three minutes, while "02:03" has no days.
        const int hours = scanner.Take(".") ? scanner.Number(1, 2) : std::exchange(days, 0);
        scanner.Require(scanner.Take(":"));
        const int minutes = scanner.Number(1, 2);
        const bool hasSeconds = scanner.Take(":");
        const int seconds = hasSeconds ? scanner.Number(1, 2) : 0;
        const int fraction = hasSeconds && scanner.Take(".") ? scanner.FractionTicks() : 0;
        scanner.Require(scanner.done() && hours < 24 && minutes < 60 && seconds < 60);
        rest = hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE + seconds * TICKS_PER_SECOND + fraction;
    }
    TimeSpan span;
    // Both parts carry the sign before they are added, so that the most negative tick count, which
    // has no positive twin, can be read.
    scanner.Require(!__builtin_mul_overflow(sign * days, TICKS_PER_DAY, &span.ticks) &&
                    !__builtin_add_overflow(span.ticks, sign * rest, &span.ticks));
    return span;
}

std::string TimeSpan::ToString() const {
    // Dividing before taking the absolute value keeps the most negative tick count from
    // overflowing.
    const int64_t days = std::abs(ticks / TICKS_PER_DAY), rest = std::abs(ticks % TICKS_PER_DAY);
    const int64_t fraction = rest % TICKS_PER_SECOND;
    return FormatInvariant("{0}{1}{2:D2}:{3:D2}:{4:D2}{5}", ticks < 0 ? "-" : "",
                           days ? std::to_string(days) + "." : "", rest / TICKS_PER_HOUR, rest / TICKS_PER_MINUTE % 60,
                           rest / TICKS_PER_SECOND % 60, fraction ? FormatInvariant(".{0:D7}", fraction) : "");
}

} // namespace Engine

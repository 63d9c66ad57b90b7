#pragma once

#include <string_view>

#include "platform/base/text/NumberText.h"

namespace Engine {

/// Reads the fields of a date or time text from left to right. Every mismatch throws `FormatError`.
class ClockScanner {
public:
    static constexpr int FRACTION_DIGITS = 7;

    explicit ClockScanner(std::string_view text) : rest(text) {}

    bool done() const { return rest.empty(); }

    static void Require(bool condition) {
        if (!condition) throw FormatError("The text is not a valid date or time");
    }

    /// Moves past `mark` if it comes next.
    bool Take(std::string_view mark) {
        if (!rest.starts_with(mark)) return false;
        rest.remove_prefix(mark.size());
        return true;
    }

    int Number(size_t leastDigits, size_t mostDigits) {
        int value = 0;
        size_t count = 0;
        for (; count < mostDigits && !done() && rest[0] >= '0' && rest[0] <= '9'; ++count, rest.remove_prefix(1))
            value = value * 10 + (rest[0] - '0');
        Require(count >= leastDigits);
        return value;
    }

    /// The digits after the point of the seconds, in ticks.
    int FractionTicks(size_t leastDigits = 1, size_t mostDigits = FRACTION_DIGITS) {
        const size_t before = rest.size();
        int ticks = Number(leastDigits, mostDigits);
        for (size_t count = before - rest.size(); count < FRACTION_DIGITS; ++count) ticks *= 10;
        return ticks;
    }

private:
    std::string_view rest;
};

} // namespace Engine

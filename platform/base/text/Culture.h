#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// How a region writes its numbers. Digits are ASCII in every culture. A new `Culture` is the invariant one.
struct Culture {
    /// A language tag such as "de-DE"; empty for the invariant culture.
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string minusSign = "-";
    /// The number of digits in the group next to the decimal separator, and in each group before that one.
    int firstGroupSize = 3;
    int otherGroupSize = 3;

    /// The culture of every text that is stored, sent or parsed back.
    static const Culture& Invariant();
    /// Takes "de-DE" as well as "de_DE.UTF-8". The empty name, "C" and "POSIX" give the invariant culture.
    static Culture FromName(std::string_view name);

    /// The calling thread's culture: the device's, until `SetCurrent` replaces it.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    bool operator==(const Culture&) const = default;
};

} // namespace Engine

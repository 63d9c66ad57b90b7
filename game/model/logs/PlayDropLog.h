#pragma once

#include <string>

/// A compact list of columns from 0 to 4, packed two to a byte.
class PlayDropLog {
public:
    PlayDropLog() = default;
    /// Reads what `ToBytes` wrote, up to the first empty entry.
    explicit PlayDropLog(const std::string& bytes);

    /// Other columns are ignored.
    void Add(int column);

    /// One digit a column.
    std::string ToString() const { return digits; }
    std::string ToBytes() const;
    std::string ToBase64() const;

private:
    std::string digits;
};

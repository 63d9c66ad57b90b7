#pragma once

#include <string>
#include <string_view>

namespace Tavrin {

/// How the characters of a text are laid out as bytes. The texts themselves are UTF-8, as everywhere.
/// What one side cannot express is replaced. An unknown name throws `std::invalid_argument` when it is used.
struct TextEncoding {
    std::string GetBytes(std::string_view text) const;
    std::string GetString(std::string_view bytes) const;
    /// Like `GetString`, but a byte-order mark selects its own encoding and is dropped.
    std::string GetFileString(std::string_view bytes) const;

    /// A registered character set, such as "UTF-16LE" or "ISO-8859-1".
    std::string name = "UTF-8";
};

} // namespace Tavrin

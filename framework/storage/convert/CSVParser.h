#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/convert/TextEncoding.h"
#include "platform/scene/Async.h"

namespace Tavrin::CSV {

/// `Auto` goes by the file's extension, ".csv" or ".tsv".
enum class Delimiter { Auto, Comma, Tab };

namespace DelimiterExtensions {

/// Throws `std::invalid_argument` for `Auto`.
char ToChar(Delimiter delimiter);

} // namespace DelimiterExtensions

/// Reads separated values into rows of texts: no header, no trimming, no conversion.
///
/// Every line is a row, and an empty line one without cells. A cell in double quotes may hold separators, but not a
/// line break; two quotes in a row are one. Malformed quoting is read as plain text, never refused.
namespace CSVParser {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

/// Throws `std::invalid_argument` when the delimiter cannot be told, and `std::runtime_error` for an unreadable file.
Table LoadFromFile(const std::filesystem::path& filepath, Delimiter delimiter = Delimiter::Auto,
                   const TextEncoding& encoding = {});
/// The same on another thread. Errors reach the routine that awaits it.
Engine::Async<Table> LoadFromFileAsync(std::filesystem::path filepath, Delimiter delimiter, TextEncoding encoding);
Engine::Async<Table> LoadFromFileAsync(std::filesystem::path filepath, Delimiter delimiter = Delimiter::Auto);
Table LoadFromString(std::string_view data, Delimiter delimiter = Delimiter::Comma);

} // namespace CSVParser
} // namespace Tavrin::CSV

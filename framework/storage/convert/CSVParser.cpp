/*
 * Turns a file or a text into rows of cells. The file loader settles the delimiter by extension,
 * reads and decodes the bytes, and then hands over to the string parser, which takes no `Auto`.
 * That parser unifies the line ends, cuts the text into lines and splits each by itself. The
 * asynchronous form runs the same file loader on another thread and looks once a frame whether it
 * is done.
 */
#include "framework/storage/convert/CSVParser.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <stdexcept>

#include "platform/base/text/Text.h"
#include "platform/io/Files.h"

namespace Tavrin::CSV {

char DelimiterExtensions::ToChar(Delimiter delimiter) {
    switch (delimiter) {
        case Delimiter::Comma: return ',';
        case Delimiter::Tab: return '\t';
        case Delimiter::Auto: throw std::invalid_argument("Could not return char of `Delimiter.Auto`");
    }
    // Reached only by a number cast to `Delimiter` that names no member.
    throw std::out_of_range("delimiter");
}

namespace CSVParser {
namespace {

namespace Text = Engine::Text;

Delimiter EstimateDelimiter(const std::filesystem::path& filepath) {
    const std::string name = filepath.filename();
    // Without a dot `rfind` gives `npos`, which `min` cuts to the name's length: the extension is
    // then empty and ends in the throw below.
    const std::string extension = name.substr(std::min(name.rfind('.'), name.size()));
    if (Text::ToLower(extension) == ".csv") return Delimiter::Comma;
    if (Text::ToLower(extension) == ".tsv") return Delimiter::Tab;
    throw std::invalid_argument("Delimiter estimation failed. Unknown Extension: " + extension);
}

/// Where the quoted cell at the start of `rest` ends, taking the longest reading. Zero when there is no such cell.
size_t FindClosingQuote(std::string_view rest, char separator) {
    if (!rest.starts_with('"')) return 0;
    size_t closing = 0;
    // Steps over quotes in pairs. In `"a""b",c` the quote at 2 is followed by another, so the
    // search goes on from 4 and finds the one at 5, whose next character ends the loop.
    for (size_t at = rest.find('"', 1); at != rest.npos; at = rest.find('"', at + 2)) {
        // The end of the line counts as a separator, so that `""` in last place is still an empty
        // cell.
        const char next = at + 1 < rest.size() ? rest[at + 1] : separator;
        // Two quotes that run on into more text are a plain cell's escaped quote, not an empty cell.
        if (at > 1 || next == separator) closing = at;
        if (next != '"') break;
    }
    return closing;
}

Row ParseLine(std::string_view rest, char separator) {
    Row cells;
    // A separator at the very end opens no further cell: `a,` gives one cell and `a,,b` three, so
    // rows can differ in length.
    while (!rest.empty()) {
        const size_t closing = FindClosingQuote(rest, separator);
        const std::string_view cell = closing ? rest.substr(1, closing - 1) : rest.substr(0, rest.find(separator));
        cells.push_back(Text::Replace(cell, "\"\"", "\""));
        // Each round shortens `rest`: a plain cell is empty only in front of a separator, and the
        // next step removes that.
        rest.remove_prefix(closing ? closing + 1 : cell.size());
        if (rest.starts_with(separator)) rest.remove_prefix(1);
    }
    return cells;
}

} // namespace

Table LoadFromFile(const std::filesystem::path& filepath, Delimiter delimiter, const TextEncoding& encoding) {
    if (delimiter == Delimiter::Auto) delimiter = EstimateDelimiter(filepath);
    const std::optional<std::string> bytes = Engine::Files::Read(filepath);
    if (!bytes) throw std::runtime_error("Cannot read " + filepath.string());
    return LoadFromString(encoding.GetFileString(*bytes), delimiter);
}

Engine::Async<Table> LoadFromFileAsync(std::filesystem::path filepath, Delimiter delimiter, TextEncoding encoding) {
    // The thread works on copies that `std::async` makes of the arguments, not on this routine's
    // own. The loop asks without waiting, so the frame goes on meanwhile.
    std::future<Table> table = std::async(std::launch::async, LoadFromFile, filepath, delimiter, encoding);
    while (table.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await Engine::NextFrame();
    co_return table.get();
}

// Not a default argument: g++ 12 would destroy that temporary twice inside a `co_await`.
Engine::Async<Table> LoadFromFileAsync(std::filesystem::path filepath, Delimiter delimiter) {
    return LoadFromFileAsync(std::move(filepath), delimiter, {});
}

Table LoadFromString(std::string_view data, Delimiter delimiter) {
    if (delimiter == Delimiter::Auto) throw std::invalid_argument("Delimiter estimation from string is not supported.");
    const char separator = DelimiterExtensions::ToChar(delimiter);
    Table rows;
    // The pair goes first: replacing "\r" alone at the start would make two breaks of each "\r\n"
    // and put an empty row between the lines.
    for (const std::string& line : Text::Split(Text::Replace(Text::Replace(data, "\r\n", "\n"), "\r", "\n"), "\n"))
        rows.push_back(ParseLine(line, separator));
    return rows;
}

} // namespace CSVParser
} // namespace Tavrin::CSV

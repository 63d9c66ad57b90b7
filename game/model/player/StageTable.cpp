/*
 * Reads the stage list from comma-separated text into a map by id. Parse splits the text into
 * lines and each line into cells with the same helper, then converts the numbers strictly. Quoted
 * cells are not supported, so a comma always separates.
 */
#include "game/model/player/StageTable.h"

#include <charconv>
#include <vector>

#include "platform/base/Log.h"

namespace {

std::vector<std::string> TrimmedPieces(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= text.size();) {
        // Without a further separator the piece runs to the end of the text, and the next start
        // lies past it, which ends the loop.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        std::string piece(text.substr(start, end - start));
        // For a blank piece the search finds nothing, and npos + 1 wraps to 0, so the whole piece
        // is erased.
        piece.erase(piece.find_last_not_of(" \t") + 1).erase(0, piece.find_first_not_of(" \t"));
        pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

template <class T>
bool ReadCell(const std::string& cell, T& number) {
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
    // The number must fill the cell: "12x" stops at the x and fails. Reading at the end is valid
    // because a std::string is null-terminated.
    return error == std::errc() && *end == '\0';
}

} // namespace

std::map<int, StageInfo> StageTable::Parse(std::string_view text, std::vector<std::string>* unreadable) {
    std::vector<std::string> lines = TrimmedPieces(text, "\r\n");
    // A "\r\n" ending leaves an empty piece between its two characters, removed here with the
    // blank lines.
    std::erase(lines, "");

    std::map<int, StageInfo> stages;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> cells = TrimmedPieces(lines[i], ",");
        // Guarantees that cells 0 to 4 exist on short lines and drops extra ones.
        cells.resize(5);
        if (cells[0].empty() || cells[1].empty()) continue;
        StageInfo row{.templateName = cells[1], .leaderboardId = cells[3]};
        // An empty time stays 0. If an id occurs twice, the later line wins.
        if (ReadCell(cells[0], row.id) && (cells[4].empty() || ReadCell(cells[4], row.time)))
            stages[row.id] = row;
        else if (unreadable)
            unreadable->push_back(lines[i]);
        else
            Engine::Log::Error("stages.csv: cannot read the line \"" + lines[i] + "\"");
    }
    return stages;
}

/*
 * Fills the running play and the last result from a reply, and writes them out again as JSON. One
 * key decides whether a reply holds the record: `seed` for the play, `resultScore` for the result.
 * When it is missing or null, only the member that `isEmpty` tests is reset and the others keep
 * their old values, so ask `isEmpty` before using them.
 */
#include "game/server/records/DGame.h"

#include "game/server/ReplyFields.h"
#include "platform/base/text/Text.h"

using Engine::Json;
using namespace ReplyFields;

namespace {

// "3,10,7" becomes 3, 10 and 7, while an empty text gives an empty list without reaching `ToInt`.
std::vector<int> CommaSeparatedNumbers(const std::string& text) {
    std::vector<int> numbers;
    if (!text.empty())
        for (const std::string& number : Engine::Text::Split(text, ",")) numbers.push_back(ToInt(number));
    return numbers;
}

} // namespace

// The new record is complete before it is assigned, so a field that throws leaves the old one
// intact. The reply's `continue` is what lands in `retry`.
void DGame::Refresh(const Json& object) {
    if (Get(object, "seed").is_null()) return Reset();
    *this = {.tx = Text(object, "tx"),
             .season = Int(object, "season"),
             .seasonEnded = Flag(object, "seasonEnded"),
             .start = Int(object, "start"),
             .count = Int(object, "count"),
             .retry = Int(object, "continue"),
             .seed = Text(object, "seed"),
             .level = Int(object, "level"),
             .tutorial = Flag(object, "tutorial"),
             .blocks = CommaSeparatedNumbers(Text(object, "blocks")),
             .board = Text(object, "board")};
}

// This is not the form that `Refresh` reads: `retry` keeps its member name, `blocks` is an array
// instead of comma-separated text, and the flags are booleans.
Json DGame::ToJSON() const {
    return {{"tx", tx},         {"season", season}, {"seasonEnded", seasonEnded},
            {"start", start},   {"count", count},   {"retry", retry},
            {"seed", seed},     {"level", level},   {"tutorial", tutorial},
            {"blocks", blocks}, {"board", board}};
}

// A score of 0 counts as a result, since `Reset` marks the empty record with -1.
void DGameResult::Refresh(const Json& object) {
    if (Get(object, "resultScore").is_null()) return Reset();
    *this = {.level = Int(object, "resultLevel"),
             .score = Int(object, "resultScore"),
             .recordLevel = Int(object, "recordLevel"),
             .recordScore = Int(object, "recordScore"),
             .seasonLevel = Int(object, "seasonLevel"),
             .seasonScore = Int(object, "seasonScore"),
             .seasonEnded = Flag(object, "seasonEnded")};
}

Json DGameResult::ToJSON() const {
    return {{"level", level},
            {"score", score},
            {"recordLevel", recordLevel},
            {"recordScore", recordScore},
            {"seasonLevel", seasonLevel},
            {"seasonScore", seasonScore},
            {"seasonEnded", seasonEnded}};
}

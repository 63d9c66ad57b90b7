/*
 * Hands each part of a reply's body to the record that holds it, as listed in a table of keys and
 * refresh functions. The parts are taken in table order, and each is optional, so a reply may
 * carry just those that changed. A part that fails to read is logged and leaves the rest
 * unaffected.
 */
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "platform/base/Log.h"

namespace GameService {
namespace {

using Engine::Json;

struct HeldRecord {
    const char* key;
    void (*refresh)(const Json& value);
};

// To hold another part of the reply, add a row here. The two reward flags count as set for the
// value 1 alone.
constexpr HeldRecord HELD_RECORDS[] = {
    {"money", [](const Json& value) { money.Refresh(value); }},
    {"items", [](const Json& value) { items.Refresh(value); }},
    {"noads", [](const Json& value) { noads.Refresh(value); }},
    {"freeCoin", [](const Json& value) { freeCoinProd.Refresh(value); }},
    {"hasAttendReward", [](const Json& value) { hasAttendReward = ReplyFields::ToInt(value) == 1; }},
    {"hasSeasonResult", [](const Json& value) { hasSeasonResult = ReplyFields::ToInt(value) == 1; }},
    {"snakes", [](const Json& value) { snakes.Refresh(value); }},
    {"decos", [](const Json& value) { decos.Refresh(value); }},
    {"lastClear", [](const Json& value) { lastClear = ReplyFields::ToInt(value); }},
    {"record", [](const Json& value) { record.Refresh(value); }},
    {"season", [](const Json& value) { season.Refresh(value); }},
    {"game", [](const Json& value) { game.Refresh(value); }},
    {"result", [](const Json& value) { result.Refresh(value); }},
};

} // namespace

void ParseResponse(const Json& body) {
    for (const auto& [key, refresh] : HELD_RECORDS) {
        const Json& value = ReplyFields::Get(body, key);
        // A null says "none" of a run or a result. Of anything else it would read as zeros, and wipe it.
        const bool mayBeNull = key == std::string_view("game") || key == std::string_view("result");
        // A body with "game": null refreshes the run, one without "game" leaves it alone, and
        // "money": null is skipped.
        if (value.is_null() && !(mayBeNull && body.contains(key))) continue;
        // The try is inside the loop so that one malformed part does not stop those after it.
        try {
            refresh(value);
        } catch (const std::exception&) {
            Engine::Log::Warning(std::string("The server's \"") + key + "\" is malformed and was ignored");
        }
    }
}

} // namespace GameService

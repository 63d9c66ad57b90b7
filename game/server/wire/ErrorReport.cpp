/*
 * Gathers the held records, the recent requests, the player model's dump and the screen state into
 * one JSON text, and posts it to the server. The caller receives the id under which the report was
 * filed, or 0 if it did not arrive.
 */
#include "framework/ui/navigation/UINavigationController.h"
#include "game/model/GameData.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/server/wire/Api.h"
#include "game/server/wire/Protocol.h"

namespace GameService {
namespace {

using Engine::Json;
using Tavrin::UINavigationController;

Json ScreenState() {
    // There may be no scene or navigation controller yet, and then the names are empty.
    const Tavrin::SceneInfo* scene = UINavigationController::scene();
    const auto navigation = UINavigationController::instance();
    return {{"_cs", scene ? scene->name : ""},
            {"_cp", navigation ? navigation->topPanelType() : ""},
            {"_nh", UINavigationController::GetNavigationHistoryLog()},
            {"_sh", UINavigationController::GetSceneHistoryLog()},
            {"_ph", UINavigationController::GetPanelHistoryLog()}};
}

std::string ReportText() {
    Json log = {{"money", money.ToJSON()},
                {"items", items.ToJSON()},
                {"noads", noads.ToJSON()},
                {"hasAttendReward", hasAttendReward},
                {"hasSeasonResult", hasSeasonResult},
                {"snakes", snakes.ToJSON()},
                {"decos", decos.ToJSON()},
                {"lastClear", lastClear},
                {"record", record.ToJSON()},
                {"season", season.ToJSON()},
                {"game", game.ToJSON()},
                {"result", result.ToJSON()},
                {"_rr", requestLog.ToJSON()},
                {"_gd", GameData::instance().Dump()}};
    // Adds the screen's keys to the same top level, so they must differ from those above.
    log.update(ScreenState());
    // Invalid UTF-8 in any quoted text is replaced, where a strict dump would throw and lose the
    // report.
    return log.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

void ReportError(Engine::Delegate<void(int)> onComplete) {
    // The text is built before Api records this request, so a report does not quote itself. It is
    // sent without the session's token.
    Api(API_EP_ERROR, "", CreateForm(RequestBody().Add("log", ReportText()), false),
        [onComplete](const Json& received) {
            const bool arrived = GetResponseState(received) == ResponseState::OK;
            lastErrorLogId = arrived ? ReplyFields::Int(received.at("body"), "id") : 0;
            onComplete(lastErrorLogId);
        });
}

} // namespace GameService

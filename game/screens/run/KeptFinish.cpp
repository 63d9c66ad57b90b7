#include "game/screens/run/KeptFinish.h"

#include <nlohmann/json.hpp>

#include "game/model/GameData.h"
#include "game/server/GameService.h"
#include "platform/base/Log.h"
#include "platform/io/Preferences.h"
#include "platform/scene/Future.h"

namespace {

constexpr const char* KEPT_FINISH_KEY = "_KEPT_FINISH";

Engine::Json ToJson(const DReqGameResult& play) {
    return {{"clear", play.clear}, {"stage", play.stage}, {"score", play.score}, {"food", play.food},
            {"logd", play.logd},   {"loge", play.loge},   {"logi", play.logi}};
}

std::optional<DReqGameResult> FromJson(const Engine::Json& kept) {
    try {
        return DReqGameResult{.clear = kept.at("clear").get<bool>(),
                              .stage = kept.at("stage").get<int>(),
                              .score = kept.at("score").get<int>(),
                              .food = kept.at("food").get<int>(),
                              .logd = kept.at("logd").get<std::string>(),
                              .loge = kept.at("loge").get<std::string>(),
                              .logi = kept.at("logi").get<std::string>()};
    } catch (const Engine::Json::exception&) {
        return std::nullopt;
    }
}

bool IsKept(const DReqGameResult& play) {
    const std::optional<DReqGameResult> kept = KeptFinish::Kept();
    return kept && ToJson(*kept) == ToJson(play);
}

} // namespace

void KeptFinish::Keep(const DReqGameResult& play) {
    Engine::Preferences::SetString(KEPT_FINISH_KEY, ToJson(play).dump());
    // What the next frame would save must already be there should the game die in it.
    Engine::Preferences::Flush();
}

std::optional<DReqGameResult> KeptFinish::Kept() {
    const std::string text = Engine::Preferences::GetString(KEPT_FINISH_KEY);
    if (text.empty()) return std::nullopt;
    return FromJson(Engine::Json::parse(text, nullptr, false));
}

void KeptFinish::Forget(const DReqGameResult& play) {
    if (IsKept(play)) Engine::Preferences::DeleteKey(KEPT_FINISH_KEY);
}

Engine::Routine KeptFinish::Resend() {
    const std::optional<DReqGameResult> kept = Kept();
    // Something unreadable helps nobody.
    if (!kept) co_return Engine::Preferences::DeleteKey(KEPT_FINISH_KEY);
    const Engine::Future<ResponseState> answer;
    const auto paid = [answer](const Engine::Json&) { answer.Set(ResponseState::OK); };
    const auto send = kept->stage == 0 ? GameService::EndlessFinish : GameService::GameFinish;
    send(*kept, paid, answer.setter());
    const ResponseState state = co_await answer.Get();
    // A refused finish is refused alike when it comes again; any other failure is no answer about the run.
    if (state == ResponseState::REQUEST_ERROR) Engine::Log::Warning("The server refused the finish of the last run");
    if (state == ResponseState::OK || state == ResponseState::REQUEST_ERROR) Forget(*kept);
    // The stage list opens on the stage after a clear, as it would have after the result screen.
    if (state == ResponseState::OK && kept->clear && kept->stage > 0)
        GameData::instance().SetLastPlayedStageId(kept->stage + 1);
}

#include "game/screens/run/KeptFinish.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/model/GameData.h"
#include "game/server/AuthService.h"
#include "game/server/GameService.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/io/Preferences.h"
#include "platform/io/ReservedFile.h"
#include "platform/scene/Future.h"

using namespace Engine;

namespace {

constexpr const char* FILE_NAME = "finish.record";
/// A stage's run takes 2 to 5 KB, an endless one about 3 KB for each hundred points, so the room grows before the
/// first endless run to what one of ten minutes or so needs. A longer run grows it when it ends, which takes room then.
constexpr size_t ROOM = 8 * 1024;
constexpr size_t ENDLESS_ROOM = 64 * 1024;
/// Where earlier versions kept one run, for whoever was signed in.
constexpr const char* FORMER_KEY = "_KEPT_FINISH";

Json ToJson(const DReqGameResult& play) {
    return {{"clear", play.clear}, {"stage", play.stage}, {"score", play.score}, {"food", play.food},
            {"logd", play.logd},   {"loge", play.loge},   {"logi", play.logi}};
}

std::optional<DReqGameResult> FromJson(const Json& kept) {
    try {
        return DReqGameResult{.clear = kept.at("clear").get<bool>(),
                              .stage = kept.at("stage").get<int>(),
                              .score = kept.at("score").get<int>(),
                              .food = kept.at("food").get<int>(),
                              .logd = kept.at("logd").get<std::string>(),
                              .loge = kept.at("loge").get<std::string>(),
                              .logi = kept.at("logi").get<std::string>()};
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace

KeptFinish& KeptFinish::instance() {
    static KeptFinish kept(Paths::hasData() ? std::optional(Paths::data() / FILE_NAME) : std::nullopt);
    static const bool tookOverFormer = [] {
        if (!Preferences::HasKey(FORMER_KEY)) return false;
        const Json former = Json::parse(Preferences::GetString(FORMER_KEY), nullptr, false);
        const std::string account = AuthService::lastPlayerId();
        if (FromJson(former) && !kept.record.contains(account)) {
            Json changed = kept.record;
            changed[account] = former;
            kept.Save(std::move(changed));
            kept.leftBehind.insert(account);
        }
        Preferences::DeleteKey(FORMER_KEY);
        return true;
    }();
    (void)tookOverFormer;
    return kept;
}

KeptFinish::KeptFinish(std::optional<std::filesystem::path> where) : path(std::move(where)) {
    Prepare();
    for (const auto& [account, run] : record.items()) leftBehind.insert(account);
}

KeptFinish::~KeptFinish() = default;

void KeptFinish::Prepare(bool endless) {
    try {
        Open();
        if (endless && file) file->Grow(ENDLESS_ROOM);
    } catch (const std::runtime_error& failure) {
        Log::Warning(std::string("No room was made for the next finished run: ") + failure.what());
    }
}

void KeptFinish::Open() {
    if (file || !path) return;
    file = std::make_unique<ReservedFile>(*path, ROOM);
    // What the file holds and this launch has not kept since.
    const Json kept = Json::parse(file->contents(), nullptr, false);
    if (!kept.is_object()) return;
    for (const auto& [account, run] : kept.items())
        if (!record.contains(account)) record[account] = run;
}

void KeptFinish::Save(Json changed) {
    // Held in memory whatever the disk says, and on the disk too with the next save that succeeds.
    record = std::move(changed);
    if (!path) return;
    isSaved = false;
    try {
        Open();
        const std::string text = record.dump();
        if (text.size() > file->room()) file->Grow(std::max(2 * text.size(), 2 * file->room()));
        file->Save(text);
        isSaved = true;
    } catch (const std::runtime_error& failure) {
        Log::Warning(std::string("The finished run could not be kept: ") + failure.what());
    }
}

void KeptFinish::Keep(const DReqGameResult& play, const std::string& account) {
    Json changed = record;
    changed[account] = ToJson(play);
    leftBehind.erase(account);
    Save(std::move(changed));
}

std::optional<DReqGameResult> KeptFinish::Kept(const std::string& account) const {
    return record.contains(account) ? FromJson(record[account]) : std::nullopt;
}

bool KeptFinish::IsSafe(const std::string& account) const {
    return isSaved && path && Kept(account).has_value();
}

void KeptFinish::Forget(const DReqGameResult& play) {
    Json changed = record;
    const Json forgotten = ToJson(play);
    for (auto kept = changed.begin(); kept != changed.end();)
        kept = *kept == forgotten ? changed.erase(kept) : std::next(kept);
    if (changed != record) Save(std::move(changed));
}

bool KeptFinish::IsAnswered(ResponseState state) {
    return state == ResponseState::OK || state == ResponseState::REQUEST_ERROR;
}

Routine KeptFinish::Resend(std::string account) {
    if (!leftBehind.erase(account)) co_return;
    const std::optional<DReqGameResult> kept = Kept(account);
    if (!kept) {
        // Something unreadable helps nobody.
        Json changed = record;
        changed.erase(account);
        co_return Save(std::move(changed));
    }
    const Future<ResponseState> answer;
    const auto paid = [answer](const Json&) { answer.Set(ResponseState::OK); };
    const auto send = kept->stage == 0 ? GameService::EndlessFinish : GameService::GameFinish;
    send(*kept, paid, answer.setter());
    const ResponseState state = co_await answer.Get();
    if (state == ResponseState::REQUEST_ERROR) Log::Warning("The server refused the finish of the last run");
    if (IsAnswered(state)) Forget(*kept);
    // The stage list opens on the stage after a clear, as it would have after the result screen.
    if (state == ResponseState::OK && kept->clear && kept->stage > 0)
        GameData::instance().SetLastPlayedStageId(kept->stage + 1);
}

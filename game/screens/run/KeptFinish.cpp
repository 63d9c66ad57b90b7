#include "game/screens/run/KeptFinish.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/model/GameData.h"
#include "game/screens/title/DataNotices.h"
#include "game/server/AuthService.h"
#include "game/server/GameService.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/io/Preferences.h"
#include "platform/io/ReservedFile.h"
#include "platform/scene/Future.h"

using namespace Engine;

namespace {

namespace fs = std::filesystem;

constexpr const char* FILE_NAME = "finish.record";
/// The name of the other file, beside the first: each stands in for the other.
constexpr const char* COPY_SUFFIX = ".copy";
/// A stage's run takes 2 to 5 KB, an endless one about 3 KB for each hundred points, so the room grows before the
/// first endless run to what one of ten minutes or so needs. A longer run grows it when it ends, which takes room then.
constexpr size_t ROOM = 8 * 1024;
constexpr size_t ENDLESS_ROOM = 64 * 1024;
/// Where earlier versions kept one run, for whoever was signed in.
constexpr const char* FORMER_KEY = "_KEPT_FINISH";
/// 1 while a run waits for the server or is under way, as far as the preferences have heard. A run that ends on a full
/// disk may not reach them, but the run's start did, when there was room.
constexpr const char* WAITING_KEY = "_KEPT_FINISH_WAITING";

/// What a file holds: the number of its save, and the runs.
struct Contents {
    uint64_t saves = 0;
    Json runs;
};

std::optional<Contents> Read(const std::string& text) {
    const Json kept = Json::parse(text, nullptr, false);
    if (!kept.is_object()) return std::nullopt;
    // Earlier versions kept the runs alone, in the first file.
    if (!kept.contains("runs")) return Contents{.runs = kept};
    if (!kept["runs"].is_object() || !kept.value("saves", Json()).is_number_unsigned()) return std::nullopt;
    return Contents{.saves = kept["saves"].get<uint64_t>(), .runs = kept["runs"]};
}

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

KeptFinish::KeptFinish(std::optional<fs::path> where) : path(std::move(where)) {
    Open();
    for (const auto& [account, run] : record.items()) leftBehind.insert(account);
    if (!path) return;
    const bool wasWaiting = Preferences::GetInt(WAITING_KEY) == 1;
    const auto isWhole = [](const auto& file) { return file && file->wasWhole(); };
    if (wasWaiting && record.empty() && std::ranges::none_of(files, isWhole)) {
        Log::Warning("A finished run that waited for the server was lost with both files that kept it");
        DataNotices::Add(DataNotices::RUN_LOST);
    }
    // Each file stands in for the other again, and the preferences hear what waits.
    if (AreBothUpToDate())
        Preferences::SetInt(WAITING_KEY, record.empty() ? 0 : 1);
    else
        Save(record);
}

KeptFinish::~KeptFinish() = default;

void KeptFinish::Prepare(bool endless) {
    // From its end until the server has answered, the run waits, and the preferences hear of it now, while there is
    // room for them: the disk may fill during the run.
    if (path && Preferences::GetInt(WAITING_KEY) != 1) {
        Preferences::SetInt(WAITING_KEY, 1);
        Preferences::Flush();
    }
    Open();
    if (!endless) return;
    for (const auto& file : files) {
        try {
            if (file) file->Grow(ENDLESS_ROOM);
        } catch (const std::runtime_error& failure) {
            Log::Warning(std::string("No room was made for the next finished run: ") + failure.what());
        }
    }
}

void KeptFinish::Open() {
    if (!path) return;
    std::optional<Contents> latest;
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i]) continue;
        try {
            files[i] = std::make_unique<ReservedFile>(i == 0 ? *path : fs::path(*path).concat(COPY_SUFFIX), ROOM);
        } catch (const std::runtime_error& failure) {
            Log::Warning(std::string("No room was made for the next finished run: ") + failure.what());
            continue;
        }
        std::optional<Contents> found = Read(files[i]->contents());
        if (!found) continue;
        foundSaves[i] = found->saves;
        if (!latest || found->saves > latest->saves) latest = std::move(found);
    }
    if (!latest) return;
    saves = std::max(saves, latest->saves);
    // What the later file holds and this launch has not kept since.
    for (const auto& [account, run] : latest->runs.items())
        if (!record.contains(account)) record[account] = run;
}

bool KeptFinish::AreBothUpToDate() const {
    return files[0] && files[1] && files[0]->wasWhole() && files[1]->wasWhole() && foundSaves[0] == foundSaves[1] &&
           foundSaves[0].value_or(0) == saves;
}

void KeptFinish::Save(Json changed) {
    // Held in memory whatever the disk says, and on the disk too with the next save that succeeds.
    record = std::move(changed);
    if (!path) return;
    isSaved = false;
    Open();
    const std::string text = Json{{"saves", ++saves}, {"runs", record}}.dump();
    for (const auto& file : files) {
        if (!file) continue;
        try {
            if (text.size() > file->room()) file->Grow(std::max(2 * text.size(), 2 * file->room()));
            file->Save(text);
            isSaved = true;
        } catch (const std::runtime_error& failure) {
            Log::Warning(std::string("The finished run could not be kept: ") + failure.what());
        }
    }
    Preferences::SetInt(WAITING_KEY, record.empty() ? 0 : 1);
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

/*
 * Loads the stage list and keeps the player's record on it: cleared stages, best times, and the
 * last stage played and cleared. InitStages must run first, because it fills the table, the
 * highest playable id and the cleared list that the other methods consult. The record lives in the
 * preferences, and clearStages is a copy in memory that is written back whole after each change.
 * SetClearStages and SetStageScores replace the record from outside, while SetStageTime and
 * AddClearStage extend it during play.
 */
#include <algorithm>

#include "framework/services/achievements/AchieveControl.h"
#include "framework/storage/device/StreamingAssetUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "framework/storage/prefs/PreferenceArrays.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "platform/base/Log.h"
#include "platform/io/Files.h"

namespace Prefs = Tavrin::EncryptedPlayerPrefs;

namespace {

constexpr const char* STAGES_FILE = "stages.csv";
const std::string SAVED_STAGES = "_SAVED_STAGES";
const std::string CLEAR_STAGES = "_CLEAR_STAGES";
const std::string LAST_PLAY_ID = "_STAGE_LAST_PLAY_ID";
const std::string LAST_CLEAR_ID = "_STAGE_LAST_CLEAR_ID";
const std::string CLEAR_ALL_STAGE = "_CLEAR_ALL_STAGE";

std::string StageTimeKey(int stageId) {
    return "_STAGE_TIME_" + std::to_string(stageId);
}

// An unknown id gives an empty row, so the getters below fall back to a time of 0 and empty texts
// without checks of their own.
StageInfo RowOrEmpty(const std::map<int, StageInfo>& stages, int stageId) {
    const auto row = stages.find(stageId);
    return row == stages.end() ? StageInfo() : row->second;
}

std::string PathOfStage(const std::string& folder, const StageInfo& row) {
    if (!row.templateName.empty()) return folder + row.templateName;
    Engine::Log::Error("undefined stage");
    return "";
}

/// The stage list from its copy in the data folder. A copy that cannot be read is set aside for a fresh one.
std::map<int, StageInfo> ReadStages(bool stale) {
    namespace Copies = Tavrin::StreamingAssetUtil;
    std::vector<std::string> unreadable;
    auto stages = StageTable::Parse(Copies::ReadText(STAGES_FILE, stale).value_or(""), &unreadable);
    // A table without rows counts as unreadable too, even if no line was collected. A stale read
    // is returned as it is, so there is at most one second attempt.
    if (stale || (unreadable.empty() && !stages.empty())) return stages;
    const auto aside = Engine::Files::SetAside(Copies::FullPath(STAGES_FILE));
    Engine::Log::Warning("The copy of the stage list could not be read. It was set aside as " + aside.string());
    // No collector is passed this time, so lines that still cannot be read are logged.
    return StageTable::Parse(Copies::ReadText(STAGES_FILE, true).value_or(""));
}

} // namespace

void GameData::InitStages() {
    const GameSettings& settings = GameSettings::instance();
    const bool stale = Prefs::GetString(SAVED_STAGES, "") != settings.version;
    stages = ReadStages(stale);
    // Saved only after the read. If the launch breaks off before this, the next one still sees the
    // list as stale.
    if (stale) Prefs::SetString(SAVED_STAGES, settings.version);
    // The map is ordered by id, so its last key is the highest stage. With a highest id of 120 and
    // a setting of 100 the limit is 100; with a highest id of 80 it is 80.
    stageMax = stages.empty() ? 0 : std::clamp(stages.rbegin()->first, 0, settings.stageMax);
    clearStages = Prefs::GetIntArray(CLEAR_STAGES, {});
}

std::string GameData::GetStageTemplateName(int stageId) {
    return PathOfStage("Stages/", RowOrEmpty(instance().stages, stageId));
}

std::string GameData::GetStageThumbnail(int stageId) {
    return PathOfStage("StageThumbnails/", RowOrEmpty(instance().stages, stageId));
}

float GameData::GetStageKeyTime(int stageId) {
    return RowOrEmpty(instance().stages, stageId).time;
}

std::string GameData::GetStageLeaderboardId(int stageId) {
    return RowOrEmpty(instance().stages, stageId).leaderboardId;
}

void GameData::SetStageId(int stageId) {
    SetData("STAGE_NOW", stageId);
    SetTimeText("TIME_BEST", GetStageTime(stageId));
    SetPlayTime(0);
    SetLastPlayedStageId(stageId);
}

bool GameData::IsClearedStage(int stageId) const {
    return std::ranges::count(clearStages, stageId) > 0;
}

void GameData::AddClearStage(int stageId) {
    if (IsClearedStage(stageId)) return;
    clearStages.push_back(stageId);
    Prefs::SetIntArray(CLEAR_STAGES, clearStages);
}

float GameData::GetStageTime(int stageId) const {
    // -1 stands for no record. SetStageTime and the time display both rely on it being below 0.
    return Prefs::GetFloat(StageTimeKey(stageId), -1);
}

void GameData::SetStageTime(int stageId, float time) {
    const float best = GetStageTime(stageId);
    // A first clear is always a best time. After that only a shorter time is: against 12.5,
    // another 12.5 is not a best but 12.4 is.
    isBestTime = best < 0 || time < best;
    if (isBestTime) Prefs::SetFloat(StageTimeKey(stageId), time);
    SetPlayTime(time);
    AddClearStage(stageId);
}

int GameData::GetLastPlayedStageId() const {
    // The cap matters when the list has become shorter since the id was saved.
    const int stageId = std::min(Prefs::GetInt(LAST_PLAY_ID, 1), stageMax);
    // A stage is open only if the one before it is cleared: a saved 5 needs stage 4, otherwise
    // play resumes at 1. Stage 1 comes out as 1 either way.
    return IsClearedStage(stageId - 1) ? stageId : 1;
}

void GameData::SetLastPlayedStageId(int stageId) {
    Prefs::SetInt(LAST_PLAY_ID, std::max(std::min(stageId, stageMax), 1));
}

int GameData::GetLastClearedStageId() const {
    const int stageId = Prefs::GetInt(LAST_CLEAR_ID, 0);
    return IsClearedStage(stageId) ? stageId : 0;
}

void GameData::SetLastClearedStageId(int stageId) {
    // Replaying an earlier stage must not move the mark back, so it only rises.
    if (stageId > Prefs::GetInt(LAST_CLEAR_ID, 0)) Prefs::SetInt(LAST_CLEAR_ID, stageId);
}

bool GameData::IsFirstAllStageClear() const {
    // The mark holds the stage limit at the time of the full clear. If that was 100 and the limit
    // is now 120, finishing all stages counts as a first time again.
    return Prefs::GetInt(CLEAR_ALL_STAGE, 0) != stageMax;
}

void GameData::SetAllStageClear() {
    Prefs::SetInt(CLEAR_ALL_STAGE, stageMax);
}

void GameData::ClearStageScores() {
    for (int stageId = 1; stageId <= stageMax; ++stageId) Prefs::SetFloat(StageTimeKey(stageId), -1);
}

void GameData::SetStageScores(const std::vector<int>& scores) {
    int stageId = 0;
    // Scores go by position: {12500, 9800} stores 12.5 seconds for stage 1 and 9.8 for stage 2.
    // Stages past the end of the list keep their times, so call ClearStageScores first for a full
    // replacement.
    for (int milliseconds : scores) Prefs::SetFloat(StageTimeKey(++stageId), float(milliseconds) / 1000);
}

void GameData::SetClearStages(std::vector<int> stageIds) {
    clearStages = std::move(stageIds);
    Prefs::SetIntArray(CLEAR_STAGES, clearStages);
    // The empty case is split off because max needs at least one element.
    const int furthest = clearStages.empty() ? 0 : std::min(std::ranges::max(clearStages), stageMax);
    // Checks against the list just replaced. If stages 1 to 3 are cleared and the last played was
    // 7, stage 6 is missing, so the player moves to 4.
    if (!IsClearedStage(Prefs::GetInt(LAST_PLAY_ID, 1) - 1)) SetLastPlayedStageId(furthest + 1);
    // Written directly, since SetLastClearedStageId would refuse to lower it.
    Prefs::SetInt(LAST_CLEAR_ID, furthest);
    if (!clearStages.empty()) return;

    // An account without a record starts from the beginning, whoever played on this device before.
    for (const char* food : {"STAGE_FOOD", "ENDLESS_FOOD"})
        Tavrin::Achievement::AchieveControl::instance().Set("food_count", food, "", false, 0);
    SetEndlessUnlocked(false);
    ForgetEndlessIntroduction();
    Prefs::SetInt(CLEAR_ALL_STAGE, 0);
}

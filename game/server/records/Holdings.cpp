/*
 * Turns parts of a server reply into the records of what the player owns. Money, items, ad
 * removal, collections and cleared stages also go on to GameData, while DUserProgress stays in its
 * own record. New values are read into temporaries first and assigned afterwards, so a read that
 * throws leaves both the record and GameData as they were. ToJSON gives each record back as plain
 * JSON, and DRecord also uses it to replay its own state.
 */
#include "game/server/records/Holdings.h"

#include <stdexcept>
#include <tuple>

#include "game/model/GameData.h"
#include "game/server/ReplyFields.h"
#include "platform/scene/Time.h"

using Engine::Json;
using namespace ReplyFields;

void DUserMoney::Refresh(const Json& object) {
    *this = {Int(object, "coin"), Int(object, "ruby")};
    GameData::instance().SetCoin(coin, false);
    GameData::instance().SetRuby(ruby, false);
}

Json DUserMoney::ToJSON() const {
    return {{"coin", coin}, {"ruby", ruby}};
}

DItem::DItem(const Json& object) : type(RewardType(Int(object, "rt"))), amount(Int(object, "ra")) {}

void DItem::Refresh(const Json& object) {
    // Both values are read into the pair before either is assigned, so a failure on "remainTime"
    // cannot leave a new amount beside an old time.
    std::tie(amount, remainTime) = std::pair(Int(object, "amount"), Int(object, "remainTime"));
    updateTime = float(Engine::Time::realNow());
}

Json DItem::ToJSON() const {
    return {{"type", int(type)}, {"amount", amount}, {"remainTime", remainTime}, {"updateTime", updateTime}};
}

void DUserItems::Refresh(const Json& object) {
    const Json& lives = Get(object, RewardTypeKey::LIFE);
    const Json& tickets = Get(object, RewardTypeKey::TKET);
    // Work on a copy: if the tickets throw after the lives were read, neither item changes. A part
    // that is null keeps its earlier values.
    DUserItems fresh = *this;
    if (!lives.is_null()) fresh.life.Refresh(lives);
    if (!tickets.is_null()) fresh.tket.Refresh(tickets);
    *this = fresh;
    if (!lives.is_null()) GameData::instance().SetLife(life.amount, life.remainTime);
    if (!tickets.is_null()) GameData::instance().SetItemTket(tket.amount, false);
}

Json DUserItems::ToJSON() const {
    return {{"life", life.ToJSON()}, {"tket", tket.ToJSON()}};
}

void DNoAds::Refresh(const Json& object) {
    *this = {Flag(object, "purchased"), Int(object, "remainTime"), float(Engine::Time::realNow())};
    // A toggle is sent just when the state differs from what the player model holds.
    if (GameData::instance().IsPurchasedNoAds() != isPurchased) GameData::instance().ToggleNoAds(isPurchased);
}

Json DNoAds::ToJSON() const {
    return {{"isPurchased", isPurchased}, {"remainTime", remainTime}, {"updateTime", updateTime}};
}

void DUserCollection::Read(const Json& list) {
    // The list [3, 7] becomes 0, 3, 7. It replaces `ids` once every entry has been converted.
    std::vector<int> owned = {0};
    for (const Json& id : list.get_ref<const Json::array_t&>()) owned.push_back(ToInt(id));
    ids = std::move(owned);
}

Json DUserCollection::ToJSON() const {
    return {{"ids", ids}};
}

void DUserSnakes::Refresh(const Json& list) {
    Read(list);
    GameData::instance().SetSnakes(ids);
}

void DUserDecos::Refresh(const Json& list) {
    Read(list);
    GameData::instance().SetDecos(ids);
}

void DRecord::Refresh(const Json& object) {
    // Anything else would read as "no stage cleared", and wipe what the device has stored.
    if (!object.is_object()) throw std::invalid_argument("The stage record is not an object");
    GameData& player = GameData::instance();
    std::vector<int> stages;
    std::vector<int> times;
    // Stops at the first gap: with "1", "2" and "4" present, stages 1 and 2 are kept and 4 is
    // dropped.
    for (int stage = 1; stage <= player.stageMax && object.contains(std::to_string(stage)); ++stage) {
        stages.push_back(stage);
        times.push_back(Int(object, std::to_string(stage)));
    }

    ss.clear();
    // Stages run from 1 without gaps, so the time of stage n is at index n - 1.
    for (int stage : stages) ss[stage] = times[stage - 1];
    isKnown = true;
    player.ClearStageScores();
    player.SetStageScores(times);
    player.SetClearStages(std::move(stages));
}

Json DRecord::ToJSON() const {
    Json object = Json::object();
    for (int stage = 1; stage <= GameData::instance().stageMax && ss.contains(stage); ++stage)
        object[std::to_string(stage)] = ss.at(stage);
    return object;
}

void DRecord::Restore() {
    // ToJSON builds a separate object, so Refresh may clear `ss` while reading it. Without the
    // flag, an empty record would wipe the player's stages.
    if (isKnown) Refresh(ToJSON());
}

void DUserProgress::Refresh(const Json& object) {
    *this = {Int(object, "level"), Int(object, "score"), Int(object, "total")};
}

Json DUserProgress::ToJSON() const {
    return {{"level", level}, {"score", score}, {"total", total}};
}

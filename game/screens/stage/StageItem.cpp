/*
 * Draws the cells and rows of the stage map. Init gives a cell its stage, works out its state from
 * GameData and keeps the redraw action. A tap on a Normal cell stores the new pick in GameData and
 * runs that action, so that the states are worked out again. Pictures come separately, through
 * ShowThumbnail.
 */
#include "game/screens/stage/StageItem.h"

#include "game/model/GameData.h"
#include "game/screens/stage/WidgetKeyTime.h"
#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Image.h"
#include "platform/widgets/visuals/Label.h"

namespace {

StageState StateOfStage(int stageId) {
    const GameData& data = GameData::instance();
    // The stage after the last cleared one is open: with 4 cleared, 5 can be picked and 6 is
    // locked. The lock is tested first, so it wins even for the last played stage.
    if (stageId > data.GetLastClearedStageId() + 1) return StageState::Locked;
    return stageId == data.GetLastPlayedStageId() ? StageState::Selected : StageState::Normal;
}

} // namespace

void StageItemCol::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, txtStage, texLevel, lblTime, widClearedKeyTime, widLocked, widNormal, widLast, btnPlay);
}

void StageItemCol::Init(int id, Engine::Action redraw) {
    // exchange returns the former id, so a cell that is reused for another stage drops its old
    // picture, while a redraw of the same stage keeps it.
    if (std::exchange(stageId, id) != id) HideThumbnail();
    state = StateOfStage(id);
    onChange = std::move(redraw);

    for (const auto& label : txtStage) label->SetText(std::to_string(stageId));
    widLocked->SetActive(state == StageState::Locked);
    widNormal->SetActive(state == StageState::Normal);
    widLast->SetActive(state == StageState::Selected);
    btnPlay->onClick.Set({this, &StageItemCol::OnClick_Play});

    const bool hasStar = state != StageState::Locked && WidgetKeyTime::IsMet(stageId);
    for (const auto& star : widClearedKeyTime) star->SetActive(hasStar);
    if (state != StageState::Locked) ShowRecord();
}

void StageItemCol::ShowThumbnail() {
    hasThumbnail = true;
    for (const auto& picture : texLevel) {
        picture->sprite = GameData::GetStageThumbnail(stageId);
        picture->object().SetActive(true);
    }
}

void StageItemCol::HideThumbnail() {
    hasThumbnail = false;
    for (const auto& picture : texLevel) picture->object().SetActive(false);
}

void StageItemCol::ShowRecord() {
    const float best = GameData::instance().GetStageTime(stageId);
    for (const auto& label : lblTime) {
        // A best time of 0 counts as no record and hides the label.
        label->object().SetActive(best > 0);
        label->SetText(Engine::Format("{0:0.00}", best));
    }
}

void StageItemCol::OnClick_Play() {
    // A locked stage cannot be picked, and the selected one needs no redraw.
    if (state != StageState::Normal) return;
    GameData::instance().SetLastPlayedStageId(stageId);
    // A copy, because the redraw gives this cell its action anew.
    Engine::Action{onChange}();
}

void StageItem::Describe(Engine::Fields& fields) {
    GridItem::Describe(fields);
    ENGINE_FIELDS(fields, widEndOfList);
}

void StageItem::SetData(const DataPtr& value) {
    GridItem::SetData(value);
    widEndOfList->SetActive(realData().columns.empty());
}

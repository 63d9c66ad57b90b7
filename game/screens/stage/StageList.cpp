/*
 * Turns the stage numbers from 1 to stageMax into grid rows, and then lets the cells show their
 * thumbnails frame by frame.
 */
#include "game/screens/stage/StageList.h"

#include <numeric>

#include "game/model/GameData.h"
#include "game/screens/stage/StageItem.h"

void StageList::Init() {
    const GameData& data = GameData::instance();
    std::vector<int> stageIds(data.stageMax);
    std::iota(stageIds.begin(), stageIds.end(), 1);
    DataList rows = RowsOf(stageIds);
    // StageItem switches on its end mark for a row without columns.
    rows.push_back(EmptyRowAfter(rows));
    Start(std::move(rows), RowsFor(data.GetLastPlayedStageId()));
}

void StageList::OnFrame() {
    const Engine::Rect view = uiPanel->viewRect();
    // A cell counts as soon as its edge comes into view: with a view 800 high and a half size of
    // 100, its centre must be less than 500 from the middle.
    const float reach = view.height / 2 + GetItemHalfSize();
    for (StageItemCol* cell : object().GetComponentsInChildren<StageItemCol>()) {
        const float y = uiPanel->object().InverseTransformPoint(cell->object().position()).y;
        if (cell->awaitsThumbnail() && std::abs(y - view.center().y) < reach) return cell->ShowThumbnail();
    }
}

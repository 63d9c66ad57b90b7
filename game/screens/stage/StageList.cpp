#include "game/screens/stage/StageList.h"

#include <numeric>

#include "game/model/GameData.h"

void StageList::Init() {
    const GameData& data = GameData::instance();
    std::vector<int> stageIds(data.stageMax);
    std::iota(stageIds.begin(), stageIds.end(), 1);
    DataList rows = RowsOf(stageIds);
    rows.push_back(EmptyRowAfter(rows));
    Start(std::move(rows), RowsFor(data.GetLastPlayedStageId()));
}

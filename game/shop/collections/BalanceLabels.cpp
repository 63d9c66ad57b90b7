#include "game/shop/collections/BalanceLabels.h"

#include "game/model/GameData.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/visuals/Label.h"

void BalanceLabels::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, lblCoinStat, lblRubyStat);
}

void BalanceLabels::Refresh() const {
    if (lblCoinStat) lblCoinStat->SetText(Engine::Format("{0}", GameData::instance().GetCoin()));
    if (lblRubyStat) lblRubyStat->SetText(Engine::Format("{0}", GameData::instance().GetRuby()));
}

/*
 * Writes the player's coins and rubies as formatted numbers into the labels that exist. The values
 * are read at the call, so an owner that changes the balance must call `Refresh` again.
 */
#include "game/shop/collections/BalanceLabels.h"

#include "framework/core/numbers/NumericExtension.h"
#include "game/model/GameData.h"
#include "platform/widgets/visuals/Label.h"

void BalanceLabels::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, lblCoinStat, lblRubyStat);
}

void BalanceLabels::Refresh() const {
    if (lblCoinStat) lblCoinStat->SetText(Tavrin::NumericExtension::FormatNumber(GameData::instance().GetCoin()));
    if (lblRubyStat) lblRubyStat->SetText(Tavrin::NumericExtension::FormatNumber(GameData::instance().GetRuby()));
}

#include "game/shop/collections/BalanceLabels.h"

#include "framework/core/text/GlobalizationExtension.h"
#include "game/model/GameData.h"
#include "platform/widgets/visuals/Label.h"

void BalanceLabels::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, lblCoinStat, lblRubyStat);
}

// Digits are grouped as the top bar's counters group them, so one balance reads alike everywhere.
void BalanceLabels::Refresh() const {
    using Tavrin::GlobalizationExtension::ToStringC;
    if (lblCoinStat) lblCoinStat->SetText(ToStringC(GameData::instance().GetCoin(), "N0"));
    if (lblRubyStat) lblRubyStat->SetText(ToStringC(GameData::instance().GetRuby(), "N0"));
}

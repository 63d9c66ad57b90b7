/*
 * Registers the two ranking panels, the list and its row with the engine's type registry, all in
 * one call.
 */
#include "game/screens/ranks/RankTypes.h"

#include "game/screens/ranks/PanelRank.h"
#include "game/screens/ranks/PanelSeasonResult.h"
#include "game/screens/ranks/RankList.h"
#include "platform/assets/Types.h"

void RegisterRankTypes() {
    Engine::Types::Register<PanelRank>();
    Engine::Types::Register<PanelSeasonResult>();
    Engine::Types::Register<RankList>();
    Engine::Types::Register<RankItem>();
}

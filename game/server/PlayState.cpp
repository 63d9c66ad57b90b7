/*
 * Keeps the three logs as function-local statics and restarts them, along with both generators,
 * from the held `game` record, so that record has to be refreshed before `BeginPlay` runs.
 */
#include "game/server/PlayState.h"

#include "framework/core/random/Xor128.h"
#include "game/model/logs/ExtraLog.h"
#include "game/model/logs/ItemLog.h"
#include "game/model/logs/PlayLog.h"
#include "game/server/GameService.h"

namespace GameService {

PlayLog& PLAY_LOG() {
    static PlayLog log;
    return log;
}

ExtraLog& EACT_LOG() {
    static ExtraLog log;
    return log;
}

ItemLog& ITEM_LOG() {
    static ItemLog log;
    return log;
}

void BeginPlay() {
    RNG.emplace(Tavrin::Xor128(game.seed));
    // A seed shorter than three characters is used whole, because `substr` clamps the length
    // instead of throwing.
    RNG2.emplace(Tavrin::Xor128(game.seed.substr(0, 3)));
    PLAY_LOG().Reset();
    EACT_LOG().Reset();
    ITEM_LOG().Reset();
}

} // namespace GameService

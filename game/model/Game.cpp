/*
 * Combines the run's own flag with the pause and ad flags in G.
 */
#include "game/model/Game.h"

#include "game/model/G.h"

bool Game::isPlaying() {
    return isStarted && !G::isPaused && !G::isOpenedAds;
}

void Game::SetMode(GameMode newMode, int newStageId) {
    mode = newMode;
    stageId = newStageId;
}

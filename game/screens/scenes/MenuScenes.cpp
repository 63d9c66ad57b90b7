/*
 * Both scenes refresh the sound on waking. The title builds on the splash, adds an ad fetch, and
 * inherits its rule for resuming.
 */
#include "game/screens/scenes/MenuScenes.h"

#include "framework/services/ads/AdControl.h"
#include "game/model/G.h"
#include "game/model/GameData.h"

void SceneSplash::OnAwake() {
    GameData::instance().UpdateSound();
}

void SceneSplash::ProcApplicationResume() {
    if (!G::isOpenedAds) SceneBase::ProcApplicationResume();
}

void SceneTitle::OnAwake() {
    SceneSplash::OnAwake();
    Tavrin::AdControl::instance().FetchAll();
}

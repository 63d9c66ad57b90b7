/*
 * Pauses the sound and raises G::isOpenedAds in Begin, and undoes both in End if still active.
 */
#include "game/shop/ads/Interruption.h"

#include <utility>

#include "framework/ui/sound/SoundUtil.h"
#include "game/model/G.h"

void Interruption::Begin() {
    active = true;
    G::isOpenedAds = true;
    Tavrin::SoundUtil::Pause();
}

void Interruption::End() {
    if (!std::exchange(active, false)) return;
    G::isOpenedAds = false;
    Tavrin::SoundUtil::Resume();
}

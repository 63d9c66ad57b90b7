/*
 * Remembers the pattern last played until it is cancelled; the play count stays.
 */
#include "platform/services/device/StillHaptics.h"

namespace Engine {

std::unique_ptr<Haptics> Haptics::MakeStandIn() {
    return std::make_unique<StillHaptics>();
}

void StillHaptics::Play(Pattern pattern) {
    playing = pattern;
    ++playCount;
}

} // namespace Engine

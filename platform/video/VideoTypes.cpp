/*
 * Registers the video player with the type registry.
 */
#include "platform/video/VideoTypes.h"

#include "platform/assets/Types.h"
#include "platform/video/VideoPlayer.h"

void Engine::RegisterVideoTypes() {
    Types::Register<VideoPlayer>();
}

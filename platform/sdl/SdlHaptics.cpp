/*
 * Maps each pattern to one strength and length of rumble and plays that on a single haptic device.
 * The constructor picks the device once, so one plugged in later is not noticed.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include <utility>

namespace Engine {
namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

Rumble RumbleOf(Haptics::Pattern pattern) {
    switch (pattern) {
        using enum Haptics::Pattern;
        case Selection: return {0.2f, 15};
        case Light: return {0.3f, 20};
        case Medium: return {0.6f, 40};
        case Heavy: return {1, 80};
        case Success: return {0.45f, 60};
        case Warning: return {0.7f, 120};
        case Failure: return {1, 220};
        case Plain: return {0.8f, 300};
        default: return {0.6f, 100};
    }
}

} // namespace

SdlHaptics::SdlHaptics() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    for (int i = 0; started && !device && i < SDL_NumHaptics(); ++i) {
        device = SDL_HapticOpen(i);
        // A device that opens but cannot rumble is closed and set back to null, which lets the
        // loop try the next index.
        if (device && SDL_HapticRumbleInit(device) != 0) SDL_HapticClose(std::exchange(device, nullptr));
    }
}

SdlHaptics::~SdlHaptics() {
    if (device) SDL_HapticClose(device);
    // Balances only a start that succeeded, because SDL counts the starts of each subsystem.
    if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Play(Pattern pattern) {
    const auto [strength, milliseconds] = RumbleOf(pattern);
    if (device) SDL_HapticRumblePlay(device, strength, milliseconds);
}

void SdlHaptics::Cancel() {
    if (device) SDL_HapticRumbleStop(device);
}

} // namespace Engine

#pragma once

#include "platform/services/device/Haptics.h"

struct _SDL_Haptic;

namespace Engine {

/// Rumbles the first device that can. Without one it does nothing.
class SdlHaptics : public Haptics {
public:
    SdlHaptics();
    SdlHaptics(const SdlHaptics&) = delete;
    ~SdlHaptics() override;

    void Play(Pattern pattern) override;
    void Cancel() override;

private:
    bool started = false;
    _SDL_Haptic* device = nullptr;
};

} // namespace Engine

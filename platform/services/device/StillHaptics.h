#pragma once

#include <optional>

#include "platform/services/device/Haptics.h"

namespace Engine {

/// Stands in on a device that cannot vibrate. It only takes note.
class StillHaptics : public Haptics {
public:
    void Play(Pattern pattern) override;
    void Cancel() override { playing.reset(); }

    std::optional<Pattern> playing;
    int playCount = 0;
};

} // namespace Engine

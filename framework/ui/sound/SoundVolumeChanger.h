#pragma once

#include <optional>

#include "framework/ui/sound/SoundItemInfo.h"
#include "platform/scene/Component.h"

namespace Tavrin {

/// Turns the category of `target` down to `volume` while it is enabled. A muted category stays muted.
class SoundVolumeChanger : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    std::optional<SoundItemInfo> target;
    /// With it, only while the target's item is the current music.
    bool checkItemId = false;
    float volume = 0.3f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float volumeOrigin = 0;
};

} // namespace Tavrin

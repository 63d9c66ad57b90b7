#pragma once

#include <string>

#include "platform/assets/Preloadable.h"
#include "platform/scene/Component.h"

namespace Engine {

/// Gives an object a sound of its own, which ends when the object is switched off.
class SoundSource : public Component, public Preloadable {
public:
    void Describe(Fields& fields) override;

    /// Reads the sound's recipe now, and not at the first `Play`. False when there is no such sound.
    bool LoadSound() const;
    void Preload() override { LoadSound(); }
    void Play();
    /// Ends the sound if this source started it, and with it any other play of the same sound.
    void Stop();
    bool isPlaying() const;

    std::string sound;
    float volume = 1;
    bool playOnEnable = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool started = false;
};

} // namespace Engine

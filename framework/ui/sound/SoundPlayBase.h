#pragma once

#include "framework/ui/sound/SoundItemInfo.h"
#include "platform/scene/Component.h"

namespace Tavrin {

/// A component that owns one sound.
class SoundPlayBase : public Engine::Component {
public:
    /// Offers the actions "PlaySound" and "StopSound", or "StopSound:<seconds of fade-out>".
    void Describe(Engine::Fields& fields) override;

    SoundItemInfo target;
    /// For subclasses: this class does not read it.
    bool ignoreDisabled = false;

    virtual bool canPlay() const { return enabled(); }
    virtual void Play();
    virtual void Stop(float fadeOut);
};

/// A sound that `Trigger` can tie to a step of the component's own life.
template <class Trigger>
class TriggeredSound : public SoundPlayBase {
public:
    Trigger trigger;

protected:
    explicit TriggeredSound(Trigger initial) : trigger(initial) {}

    void PlayOn(Trigger occasion) {
        if (trigger == occasion && canPlay()) Play();
    }

    void OnCreate() override { PlayOn(Trigger::OnAwake); }
    void OnFirstFrame() override { PlayOn(Trigger::OnStart); }
    void OnEnable() override {
        if (trigger == Trigger::OnEnable) Play();
    }
    void OnDisable() override {
        if (trigger == Trigger::OnDisable) Play();
    }
};

} // namespace Tavrin

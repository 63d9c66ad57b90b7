#pragma once

#include "framework/runtime/events/EventBusExtension.h"
#include "framework/ui/sound/SoundPlayMultiBase.h"

namespace Tavrin {

/// Plays the row of every event of type `T` on the bus, for as long as its object lives.
template <class T>
class SoundPlayEvent : public SoundPlayMultiBase<T> {
public:
    virtual void OnEvent(T e) { this->Play(e); }

protected:
    void OnAwake() override {
        EventBusSystem::EventBusExtension::BindUntilDestroy<T>(
            *this, EventBusSystem::OnEvent<T>(this, &SoundPlayEvent::OnEvent));
    }
};

} // namespace Tavrin

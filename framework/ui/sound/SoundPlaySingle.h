#pragma once

#include "framework/ui/sound/SoundPlayBase.h"
#include "platform/assets/Fields.h"

namespace Tavrin {

enum class LifeTrigger { None, OnAwake, OnStart, OnEnable, OnDisable };
ENGINE_ENUM(LifeTrigger, None, OnAwake, OnStart, OnEnable, OnDisable)

/// Plays its sound at one point of its own life, or when asked.
class SoundPlaySingle : public TriggeredSound<LifeTrigger> {
public:
    using Trigger = LifeTrigger;

    SoundPlaySingle() : TriggeredSound(Trigger::OnAwake) {}

    void Describe(Engine::Fields& fields) override {
        SoundPlayBase::Describe(fields);
        ENGINE_FIELDS(fields, trigger);
    }
};

} // namespace Tavrin

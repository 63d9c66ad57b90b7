#pragma once

#include "platform/assets/ActionList.h"
#include "platform/physics/Volume.h"

namespace Tavrin {

/// Runs authored callback lists when a trigger overlap of its object's volume begins and ends.
class ColliderEventProxy : public Engine::Component, public Engine::VolumeHandler {
public:
    void Describe(Engine::Fields& fields) override { ENGINE_FIELDS(fields, onTriggerEnter, onTriggerExit); }

    void OnVolumeEnter(Engine::Volume&) override { onTriggerEnter.Invoke(); }
    void OnVolumeExit(Engine::Volume&) override { onTriggerExit.Invoke(); }

    Engine::ActionList onTriggerEnter, onTriggerExit;
};

} // namespace Tavrin

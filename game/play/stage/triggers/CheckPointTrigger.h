#pragma once

#include "game/play/stage/triggers/VTrigger.h"

namespace Engine {
class ClipPlayer;
}

/// Where a run goes on after a continue. Its local position, read as gameplay pixels, becomes the centre of the new
/// snake's circle.
class CheckPointTrigger : public VTrigger {
public:
    void Describe(Engine::Fields& fields) override;

    /// Runs when it is switched on.
    Engine::Delegate<void(CheckPointTrigger&)> onChecked;

    void StartAction() override { Show(); }
    void Show();
    void Hide();
    bool isOn() const { return on; }

private:
    void Switch(bool toOn);

    Engine::Ref<Engine::SceneObject> targetOff, targetOn;
    Engine::Ref<Engine::ClipPlayer> animOff, animOn;
    bool on = false;
};

#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Tavrin {

/// Lights up the sprite on its object in one colour, which then fades. Templates can call the action "Flash".
class SpriteFlash : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Color color = Engine::CLEAR;
    float duration = 0;

    /// Starts over at full strength.
    void Flash();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    Engine::Routine Fade();

    /// The renderer's own, so that sprites which shared its material stay as they are.
    Engine::MaterialPtr mat;
    Engine::RoutineHandle task;
};

} // namespace Tavrin

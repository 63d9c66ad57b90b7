#pragma once

#include "platform/scene/SceneObject.h"

namespace Engine {
class Label;
}

/// The time that earns the present stage its star, and whether the player has it.
class WidgetKeyTime : public Engine::Component {
public:
    /// Whether the stage's best time is within its key time.
    static bool IsMet(int stageId);

    void Describe(Engine::Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Label> lblKeyTime;
    Engine::Ref<Engine::SceneObject> widMet, widNotMet;
};

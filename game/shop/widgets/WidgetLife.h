#pragma once

#include "platform/scene/Component.h"

class WidgetRemainTimer;
namespace Engine {
class Button;
}

/// Counts down to the next life, or says that lives are full. At zero it asks the server, which does the refilling.
class WidgetLife : public Engine::Component {
public:
    static constexpr int FULL_LIVES = 10;

    void Describe(Engine::Fields& fields) override;
    /// Shows the server's record afresh.
    void Reset();

private:
    static constexpr float PING_RETRY_SECONDS = 30;

    void OnFrame() override;
    void OnTimerEnded();

    Engine::Ref<WidgetRemainTimer> remainTimer;
    Engine::Ref<Engine::SceneObject> widMax;
    Engine::Ref<Engine::Button> btnBuy;

    int amount = -1;
    int remainTime = 0;
    Engine::RoutineHandle retry;
};

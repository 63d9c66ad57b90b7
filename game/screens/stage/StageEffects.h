#pragma once

#include "game/play/GameEventType.h"
#include "platform/scene/SceneObject.h"

class GameMainT2;

/// Marks the end of a run where it happens: a jolt and a burst at a death, and confetti at a clear.
class StageEffects : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnGameEvent(GameEventType event);
    void ShowAtHead(Engine::SceneObject& effect);

    Engine::Ref<GameMainT2> gameMain;
    /// Each plays whenever it is switched on.
    Engine::Ref<Engine::SceneObject> deathBurst, clearBurst;
};

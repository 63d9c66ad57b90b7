#pragma once

#include <any>
#include <memory>

#include "game/play/GameEventType.h"
#include "game/play/snake/SnakeFigure.h"
#include "game/play/stage/TurnGuides.h"

/// The snake of the stage tutorial. It has the stage snake's size and camera, cannot die, and can be made to wait.
class TutorialSnake : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(int snakeId, int decoId);
    /// Also restarts a snake that is waiting.
    void Turn();
    void Grow(int level);
    void Change(int snakeId, int decoId);
    void Pause() { isReady = false; }
    void Resume() { isReady = true; }

private:
    void OnFrame() override;
    void OnGameEventWithParams(GameEventType event, const std::any& parameter);

    Engine::Ref<Engine::SceneObject> headTemplate, bodyTemplate;
    std::unique_ptr<SnakeFigure> figure;
    TurnGuides guides;
    bool isReady = false;
};

#pragma once

#include <any>

#include "game/play/GameEventType.h"
#include "platform/scene/SceneObject.h"

class PlayerSnake;

/// What the controllers of the two modes share: the run's clock, the tap, and how hits and pickups are felt, logged
/// and applied.
class RunController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Seconds of play.
    float elapsed() const { return playTime; }
    int foodHitCount() const { return eatenFood; }
    /// True from the start of the run until its clear, death or quit. Unlike `Game::isPlaying`, a pause keeps it.
    bool isStarted() const { return started; }
    /// Null before the run begins.
    virtual PlayerSnake* snake() const = 0;

protected:
    void OnCreate() override;

    /// One frame of play, after the clock has advanced.
    virtual void Advance(float deltaTime) = 0;
    /// After the snake has grown and the food was counted and logged.
    virtual void OnFoodEaten(int /*level*/) {}
    /// Big food and magnet; the shield and the speed item are applied already.
    virtual void OnItemTaken(int /*code*/) {}
    virtual void OnEventWithParameter(GameEventType event, const std::any& parameter);
    virtual void OnPaused(bool /*paused*/) {}
    /// The hit is logged already. By default it is fatal.
    virtual void OnObstacleHit() { OnDead(); }
    virtual void OnDead() = 0;

    /// Zeroes the clock and the food count, and announces `GameStart`.
    void BeginRun();
    /// Ends the run with a logged death and dead eyes. Answers false when it had ended already.
    bool KillSnake();
    static void ShakeScreen();

    Engine::Ref<Engine::SceneObject> canvas;
    Engine::Ref<Engine::SceneObject> headTemplate;
    Engine::Ref<Engine::SceneObject> bodyTemplate;
    bool started = false;

private:
    void OnFrame() final;
    void OnEvent(GameEventType event);
    void OnHit(GameEventType hit);
    void Eat(int code);

    float playTime = 0;
    int eatenFood = 0;
};

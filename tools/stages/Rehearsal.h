#pragma once

#include "game/play/stage/GameMainT2.h"
#include "tools/stages/Route.h"

/// One stage in the real game loop, without its interface, on a stepped clock. It is running once it is made.
class Rehearsal {
public:
    static constexpr double FRAME = 1.0 / 60;

    /// The seed also shifts the start against the physics steps, as another machine would.
    /// Throws `std::runtime_error` when the stage cannot be loaded.
    Rehearsal(int stageId, int seed, Route route = {});

    void Step(double seconds = FRAME);
    /// Answers false when the run ended first.
    bool RunFor(double seconds);
    /// Goes on as after a continue from the checkpoint of that index.
    void ContinueFrom(int checkPoint);
    /// From now on the pilot follows this route, from its start.
    void Follow(Route route) { pilot = RoutePilot(std::move(route)); }
    /// From now on the snake touches nothing.
    void MakeGhost();

    GameMainT2& run() const { return *controller; }
    Engine::SceneObject& stage() const;
    bool isCleared() const;
    /// In world units.
    Engine::Vec2 head() const;

    /// The closest that the middle of the head has come to anything lethal.
    struct Brush {
        float distance = 1e9f;
        float time = 0;
        Engine::Vec2 place;
    };
    const Brush& closestBrush() const { return closest; }

private:
    Engine::Ref<GameMainT2> controller;
    RoutePilot pilot;
    Brush closest;
};

#include <benchmark/benchmark.h>

#include <chrono>

#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/play/endless/GameMain.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

using namespace Engine;

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr int FRAMES_BETWEEN_MEALS = 60;

/// A late run: the arena at its widest, busy with obstacles, and a snake that keeps the given length and its speed.
GameMain& StartLateRun(int segments) {
    GameSettings& settings = GameSettings::instance();
    settings.fieldInitialScale = settings.fieldScaleMin;
    settings.snakeInitialLength = segments;
    settings.snakeGrowLength = 0;
    settings.speedIncreaseParam = 0;
    settings.obstacleSpawnTimeProb = 50;
    GameData::instance().SetTutorialFlag("tutorial_endless");

    Scene::Load("Game");
    GameMain* run = nullptr;
    do {
        FrameLoop::Step(FRAME);
        run = Scene::FindFirst<GameMain>();
    } while (!run || !run->isStarted());
    return *run;
}

/// Weaves round the arena, on a circle long enough for the snake never to meet its tail, and through any obstacle.
void Steer(GameMain& run) {
    constexpr float ORBIT = 395, AIM_AHEAD = 0.15f, SLACK = 0.25f;
    const SnakeTrail& trail = run.snake()->trail();
    const Vec2 head = trail.head();
    const float bearing = std::atan2(head.y, head.x) + AIM_AHEAD;
    const Vec2 toGoal = glm::normalize(ORBIT * Vec2(std::cos(bearing), std::sin(bearing)) - head);
    if (glm::dot(toGoal, glm::normalize(head - Vec2(trail.center()))) > SLACK) Dispatch(GameEventType::TurnSnake);
    run.snake()->IncrShield(1);
}

/// A whole frame of the endless scene with its heads-up screen: stepped, sorted and batched, with a meal every second.
void EndlessFrame(benchmark::State& state) {
    GameMain& run = StartLateRun(int(state.range(0)));
    FoodGroup& food = run.cast().foodGroup;
    DrawList list;
    int frame = 0;
    const auto playFrame = [&] {
        Steer(run);
        if (++frame % FRAMES_BETWEEN_MEALS == 0 && !food.foods().empty())
            food.CheckHit({food.foods().front()->x(), food.foods().front()->y(), 0});
        FrameLoop::Step(FRAME);
        Graphics::BuildFrame(list);
    };
    // The snake unrolls by a segment a frame, and the art is rasterised meanwhile.
    while (run.isStarted() && run.snake()->trail().length() < state.range(0)) playFrame();

    std::vector<double> milliseconds;
    size_t drawCalls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        playFrame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        drawCalls = std::max(drawCalls, list.picture().batches.size());
    }
    if (!run.isStarted()) return state.SkipWithError("the snake died");

    std::ranges::sort(milliseconds);
    state.counters["p50 ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99 ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["draw calls"] = double(drawCalls);
    state.counters["obstacles"] = double(run.cast().obstacleGroup.obstacles().size());
}
BENCHMARK(EndlessFrame)->Arg(500)->Arg(2000)->Iterations(3600)->Unit(benchmark::kMillisecond);

} // namespace

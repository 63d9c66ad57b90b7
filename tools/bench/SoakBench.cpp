#include <benchmark/benchmark.h>

#include "game/play/endless/GameMain.h"
#include "platform/render/DrawList.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "tools/bench/EndlessRun.h"
#include "tools/bench/Process.h"

using namespace Engine;

namespace {

constexpr int RUNS = 200;
/// Memory is compared from here on: by then every cache has seen what a run puts in it.
constexpr int SETTLED_RUN = 20;
constexpr int FRAMES_A_RUN = 150;
constexpr int FRAMES_AT_TITLE = 30;
constexpr int SNAKE_LENGTH = 100;

/// Run after run of endless play, each back to the title, on the stepped clock.
void RunAfterRun(benchmark::State& state) {
    DrawList list;
    double settled = 0, last = 0;
    int64_t played = 0;
    for (auto _ : state) {
        for (int number = 1; number <= RUNS; ++number) {
            GameMain& run = EndlessRun::StartLate(SNAKE_LENGTH);
            for (int frame = 0; frame < FRAMES_A_RUN && run.isStarted(); ++frame, ++played)
                EndlessRun::PlayFrame(run, list);
            Scene::Load("Title");
            for (int frame = 0; frame < FRAMES_AT_TITLE; ++frame) FrameLoop::Step(EndlessRun::FRAME);
            if (number == SETTLED_RUN) settled = Process::ResidentMiB();
        }
        last = Process::ResidentMiB();
    }
    if (played < int64_t(RUNS) * FRAMES_A_RUN) return state.SkipWithError("a snake died before its run was over");
    state.counters["runs"] = RUNS;
    state.counters["RSS after run " + std::to_string(SETTLED_RUN) + " MiB"] = settled;
    state.counters["RSS after run " + std::to_string(RUNS) + " MiB"] = last;
    state.counters["growth KiB a run"] = (last - settled) * 1024 / (RUNS - SETTLED_RUN);
}
BENCHMARK(RunAfterRun)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

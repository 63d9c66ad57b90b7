#include <benchmark/benchmark.h>

#include <chrono>

#include "game/play/endless/GameMain.h"
#include "platform/render/DrawList.h"
#include "tools/bench/EndlessRun.h"

using namespace Engine;

namespace {

/// A whole frame of the endless scene with its heads-up screen: stepped, sorted and batched, with a meal every second.
void EndlessFrame(benchmark::State& state) {
    GameMain& run = EndlessRun::StartLate(int(state.range(0)));
    DrawList list;
    // The snake unrolls by a segment a frame, and the art is rasterised meanwhile.
    while (run.isStarted() && run.snake()->trail().length() < state.range(0)) EndlessRun::PlayFrame(run, list);

    std::vector<double> milliseconds;
    size_t drawCalls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        EndlessRun::PlayFrame(run, list);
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

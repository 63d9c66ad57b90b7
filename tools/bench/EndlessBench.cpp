#include <benchmark/benchmark.h>

#include <chrono>

#include "game/play/endless/GameMain.h"
#include "platform/render/DrawList.h"
#include "platform/render/images/RasterCache.h"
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
    int rasterisingFrames = 0;
    const RasterCache::Tally& rasterised = RasterCache::instance().tally();
    for (auto _ : state) {
        const RasterCache::Tally before = rasterised;
        const auto start = std::chrono::steady_clock::now();
        EndlessRun::PlayFrame(run, list);
        const double whole =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Art met at a new size is rasterised on other threads, and is counted apart.
        milliseconds.push_back(whole - (rasterised.seconds - before.seconds) * 1000);
        rasterisingFrames += rasterised.rasters != before.rasters;
        drawCalls = std::max(drawCalls, list.picture().batches.size());
    }
    if (!run.isStarted()) return state.SkipWithError("the snake died");

    std::ranges::sort(milliseconds);
    state.counters["p50 ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99 ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["draw calls"] = double(drawCalls);
    state.counters["rasterising frames"] = rasterisingFrames;
    state.counters["obstacles"] = double(run.cast().obstacleGroup.obstacles().size());
}
BENCHMARK(EndlessFrame)->Arg(500)->Arg(2000)->Iterations(3600)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Measures the CPU time of each frame while the stage map scrolls through its rows. The game data
 * is filled in before the panel is instantiated. After that runFrame steps and draws, first for 30
 * frames whose times are dropped, then once after each move of the list.
 */
#include <benchmark/benchmark.h>

#include <ctime>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/model/GameData.h"
#include "game/screens/stage/StageList.h"
#include "platform/assets/Templates.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/scene/FrameLoop.h"

using namespace Engine;

namespace {

/// A fast fling from the top of the stage map to its end, with every stage unlocked. It runs once, because the cost
/// is in each thumbnail's first appearance.
void FlingStageMap(benchmark::State& state) {
    constexpr int FRAMES_A_ROW = 4;
    GameData& data = GameData::instance();
    data.SetLastClearedStageId(data.stageMax);
    for (int stage = 1; stage <= data.stageMax; ++stage) data.AddClearStage(stage);
    data.SetLastPlayedStageId(1);

    SceneObject& ui = SceneObject::Instantiate(Templates::Get("Kit/Navigation"), nullptr, [](SceneObject& root) {
        Templates::Instantiate("Panels/StageSelect", &root);
    });
    DrawList list;
    const auto runFrame = [&] {
        // Processor time, so a frame that merely waits does not count as slow.
        const std::clock_t start = std::clock();
        FrameLoop::Step(1.0 / 60);
        Graphics::BuildFrame(list);
        return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    };
    for (int frame = 0; frame < 30; ++frame) runFrame();

    StageList& map = *ui.GetComponentInChildren<StageList>();
    std::vector<double> frames;
    for (auto _ : state)
        for (int frame = 0; frame < data.stageMax / map.columns * FRAMES_A_ROW; ++frame) {
            // A quarter of an item each frame, so four frames pass one row: 100 stages in 5
            // columns would give 20 rows and 80 frames.
            map.Move(float(map.GetItemSize()) / FRAMES_A_ROW);
            frames.push_back(runFrame());
        }
    state.counters["stages"] = data.stageMax;
    std::ranges::sort(frames);
    // Read by index from the sorted times: of 80, the median is at 40 and the 95th percentile at
    // 76.
    state.counters["median frame, CPU ms"] = frames[frames.size() / 2];
    state.counters["95th percentile"] = frames[frames.size() * 95 / 100];
    state.counters["slowest"] = frames.back();
    ui.DestroyNow();
}
BENCHMARK(FlingStageMap)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "app/Program.h"
#include "framework/ui/navigation/PanelTemplates.h"
#include "framework/ui/navigation/SceneInfos.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "platform/base/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

using namespace Engine;

namespace {

constexpr double FRAME = 1.0 / 60;
/// Long enough for a fade, a pop-in or a closing panel to be over.
constexpr int SETTLING_FRAMES = 90;
constexpr int WARM_BUILDS = 3;
const std::string STAGE_SCENE = "Game_Stage";

void RunFrames(int count) {
    DrawList list;
    for (int i = 0; i < count; ++i) {
        FrameLoop::Step(FRAME);
        Graphics::BuildFrame(list);
    }
}

/// From the request to the first picture of what was asked for: its loading, its starts and the art it rasterises.
double Milliseconds(const std::function<void()>& build) {
    DrawList list;
    const auto start = std::chrono::steady_clock::now();
    build();
    FrameLoop::Step(FRAME);
    Graphics::BuildFrame(list);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A scene as the game opens it: what it is called in the report, and what is chosen before it loads.
struct GameScene {
    std::string label;
    std::string file;
    std::function<void()> choose = [] {};
};

/// The two splashes and every row of the scene table; a stage's scene with the first stage and with the last.
std::vector<GameScene> GameScenes() {
    std::vector<GameScene> scenes{{Program::FIRST_SCENE, Program::FIRST_SCENE}, {"Splash", "Splash"}};
    for (const Tavrin::SceneInfo& info : Tavrin::SceneInfos::instance().scenes) {
        if (info.sceneName != STAGE_SCENE) {
            scenes.push_back({info.sceneName, info.sceneName, [] { Game::SetMode(GameMode::Default, 0); }});
            continue;
        }
        for (const int stage : {1, GameData::instance().stageMax})
            scenes.push_back({info.sceneName + " " + std::to_string(stage), info.sceneName,
                              [stage] { Game::SetMode(GameMode::Stage, stage); }});
    }
    return scenes;
}

/// Counts the errors logged meanwhile, so that a build that failed is not taken for a fast one.
struct ErrorCount {
    ErrorCount()
        : hook(Log::AddHook([this](LogLevel level, const std::string&) { errors += level >= LogLevel::Error; })) {}
    ~ErrorCount() { Log::RemoveHook(hook); }
    int errors = 0;
    int hook;
};

/// Each scene the first time, as a player meets it, and the slowest of a few loads after that.
void SceneBuild(benchmark::State& state) {
    const ErrorCount count;
    double worstFirst = 0, worstAgain = 0;
    for (auto _ : state) {
        for (const GameScene& scene : GameScenes()) {
            const auto load = [&] {
                scene.choose();
                Scene::Load(scene.file);
            };
            const double first = Milliseconds(load);
            RunFrames(SETTLING_FRAMES);
            double again = 0;
            for (int i = 0; i < WARM_BUILDS; ++i) {
                again = std::max(again, Milliseconds(load));
                RunFrames(SETTLING_FRAMES);
            }
            state.counters[scene.label + " ms"] = first;
            worstFirst = std::max(worstFirst, first);
            worstAgain = std::max(worstAgain, again);
        }
    }
    if (count.errors) return state.SkipWithError("a scene logged an error");
    state.counters["worst first ms"] = worstFirst;
    state.counters["worst again ms"] = worstAgain;
}
BENCHMARK(SceneBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Every type of the panel table, pushed on the title the first time and again, then taken off.
void PanelBuild(benchmark::State& state) {
    Scene::Load("Title");
    RunFrames(SETTLING_FRAMES);
    const auto navigation = Tavrin::UINavigationController::instance();
    if (!navigation) return state.SkipWithError("the title has no panel stack");
    navigation->PopToRootPanel();
    RunFrames(SETTLING_FRAMES);

    const ErrorCount count;
    double worstFirst = 0, worstAgain = 0;
    std::string slowest;
    for (auto _ : state) {
        for (const Tavrin::PanelTemplate& panel : Tavrin::PanelTemplates::instance().templates) {
            double first = 0;
            for (int i = 0; i <= WARM_BUILDS; ++i) {
                const double taken =
                    Milliseconds([&] { Tavrin::UINavigationController::instance()->PushPanel(panel.name); });
                if (i == 0)
                    first = taken;
                else
                    worstAgain = std::max(worstAgain, taken);
                // Some panels open others, or leave the scene: start each from the bare title.
                if (!Tavrin::UINavigationController::instance()) {
                    Scene::Load("Title");
                    RunFrames(SETTLING_FRAMES);
                }
                Tavrin::UINavigationController::instance()->PopToRootPanel();
                RunFrames(SETTLING_FRAMES);
            }
            state.counters[panel.name + " ms"] = first;
            if (first > worstFirst) worstFirst = first, slowest = panel.name;
        }
    }
    state.SetLabel("slowest: " + slowest +
                   (count.errors ? ", " + std::to_string(count.errors) + " errors logged" : ""));
    state.counters["worst first ms"] = worstFirst;
    state.counters["worst again ms"] = worstAgain;
}
BENCHMARK(PanelBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

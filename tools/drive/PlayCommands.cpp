#include "game/model/Game.h"
#include "game/play/RunController.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Screen.h"
#include "tools/stages/Route.h"

using namespace Engine;

namespace Drive {
namespace {

/// Asked once before each frame.
using Pilot = std::function<bool(const RunController&)>;

constexpr double LONGEST_RUN = 600;

Ref<RunController> AwaitRun(Driver& driver) {
    Ref<RunController> live;
    driver.RunUntil([&]() -> Complaint {
        for (RunController* run : Scene::FindAll<RunController>())
            if (run->isStarted() && Game::isPlaying()) live = run;
        return live ? "" : "no run is being played";
    });
    return live;
}

/// Touches the field whenever the pilot says so, until the run has ended or `done` holds.
void Steer(Driver& driver, const Ref<RunController>& run, const Pilot& shouldTap, const std::function<bool()>& done) {
    const Vec2 field = Screen::FromScript(540, 1400);
    driver.RunUntil(
        [&]() -> Complaint {
            if (!run || !run->isStarted() || done()) return "";
            if (shouldTap(*run)) {
                Input::Post({InputEvent::Type::TouchDown, field});
                Input::Post({InputEvent::Type::TouchUp, field});
            }
            return "the run goes on";
        },
        LONGEST_RUN);
}

/// Follows the stage's route, to its end or until the snake has eaten that much.
void PlayStage(Driver& driver, const Ref<RunController>& run, int food) {
    RoutePilot pilot(Route::OfStage(Game::stageId));
    Steer(
        driver, run, [&](const RunController& now) { return pilot.ShouldTap(now); },
        [&] { return run->foodHitCount() >= food; });
}

void Play(Driver& driver, int goal) {
    PlayStage(driver, AwaitRun(driver), goal);
}

} // namespace

void AddPlayCommands(Commands& commands) {
    commands.Add("play", [](Driver& driver, const Arguments&) { Play(driver, std::numeric_limits<int>::max()); });
    commands.Add("play GOAL", [](Driver& driver, const Arguments& goal) { Play(driver, int(goal.Number(0))); });
}

} // namespace Drive

#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "game/play/endless/GameMain.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "tools/drive/Commands.h"
#include "tools/drive/EndlessPilot.h"
#include "tools/drive/Screen.h"
#include "tools/stages/Route.h"

using namespace Engine;

namespace Drive {
namespace {

/// Asked once before each frame.
using Pilot = std::function<bool(const RunController&)>;

constexpr double LONGEST_RUN = 3600;
constexpr int NO_GOAL = std::numeric_limits<int>::max();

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

/// Eats until the snake dies, which it seeks once it has the score.
void PlayEndless(Driver& driver, const Ref<GameMain>& run, int score) {
    EndlessPilot pilot;
    const auto steer = [&](const RunController&) {
        if (GameData::instance().GetScore() >= score) pilot.GiveUp();
        return pilot.ShouldTap(*run);
    };
    Steer(driver, run, steer, [] { return false; });
    if (const int reached = GameData::instance().GetScore(); score != NO_GOAL && reached < score)
        throw Failure("the snake died at a score of " + std::to_string(reached));
}

void Play(Driver& driver, int goal) {
    const Ref<RunController> run = AwaitRun(driver);
    if (const Ref<GameMain> endless = run.As<GameMain>())
        PlayEndless(driver, endless, goal);
    else
        PlayStage(driver, run, goal);
}

/// A steady beat goes straight ahead, and so into something.
void Crash(Driver& driver, const Arguments&) {
    constexpr int FRAMES_A_BEAT = 15;
    int frame = 0;
    const Pilot beat = [&](const RunController&) { return ++frame % FRAMES_A_BEAT == 0; };
    Steer(driver, AwaitRun(driver), beat, [] { return false; });
}

} // namespace

void AddPlayCommands(Commands& commands) {
    commands.Add("play", [](Driver& driver, const Arguments&) { Play(driver, NO_GOAL); });
    commands.Add("play GOAL", [](Driver& driver, const Arguments& goal) { Play(driver, int(goal.Number(0))); });
    commands.Add("crash", Crash);
}

} // namespace Drive

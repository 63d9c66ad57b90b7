#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "game/play/endless/GameMain.h"
#include "game/play/stage/GameMainT2.h"
#include "game/play/stage/StageTemplate.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "tools/drive/Commands.h"
#include "tools/drive/EndlessPilot.h"
#include "tools/drive/Screen.h"
#include "tools/stages/Route.h"
#include "tools/stages/SlowMachine.h"

using namespace Engine;

namespace Drive {
namespace {

/// Asked once before each frame: how many taps to make in it.
using Pilot = std::function<int(const RunController&)>;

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
            for (int taps = shouldTap(*run); taps > 0; --taps) {
                Input::Post({InputEvent::Type::TouchDown, field});
                Input::Post({InputEvent::Type::TouchUp, field});
            }
            return "the run goes on";
        },
        LONGEST_RUN);
}

/// Follows the stage's route, to its end or until the snake has eaten that much. Taps that fall due in one frame, as
/// they do on a slow machine, come in it together.
void PlayStage(Driver& driver, const Ref<RunController>& run, int food) {
    RoutePilot pilot(Route::OfStage(Game::stageId));
    Steer(
        driver, run, [&](const RunController& now) { return pilot.TapsDue(now); },
        [&] { return run->foodHitCount() >= food; });
}

/// Eats until the snake dies, which it seeks once it has the score.
void PlayEndless(Driver& driver, const Ref<GameMain>& run, int score) {
    EndlessPilot pilot;
    const auto steer = [&](const RunController&) {
        if (GameData::instance().GetScore() >= score) pilot.GiveUp();
        return int(pilot.ShouldTap(*run));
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

/// A steady beat, a tap every so many frames, goes straight ahead, and so into something.
void Crash(Driver& driver, int framesABeat) {
    if (framesABeat < 1) throw Failure("a beat is a frame or more");
    int frame = 0;
    const Pilot beat = [&](const RunController&) { return int(++frame % framesABeat == 0); };
    Steer(driver, AwaitRun(driver), beat, [] { return false; });
}

/// Steers for the stage's floors' farthest point on a side, and so into the wall there.
void CrashToward(Driver& driver, const std::string& side) {
    static const std::vector<std::string> SIDES = {"left", "bottom", "right", "top"};
    const auto named = std::ranges::find(SIDES, side);
    if (named == SIDES.end()) throw Failure("a side is left, bottom, right or top");
    const Ref<GameMainT2> run = AwaitRun(driver).As<GameMainT2>();
    if (!run) throw Failure("only a stage has sides");
    const Vec2 edge = SlowMachine::EdgeOf(run->stage()->object(), int(named - SIDES.begin()));
    // As quick as a player's taps.
    constexpr double LEAST_TAP_GAP = 0.15;
    double lastTap = -1;
    const Pilot steer = [&](const RunController& now) {
        if (now.elapsed() < lastTap + LEAST_TAP_GAP || SlowMachine::Heads(*run->snake(), edge)) return 0;
        lastTap = now.elapsed();
        return 1;
    };
    Steer(driver, run, steer, [] { return false; });
}

} // namespace

void AddPlayCommands(Commands& commands) {
    commands.Add("play", [](Driver& driver, const Arguments&) { Play(driver, NO_GOAL); });
    commands.Add("play GOAL", [](Driver& driver, const Arguments& goal) { Play(driver, int(goal.Number(0))); });
    commands.Add("crash", [](Driver& driver, const Arguments&) { Crash(driver, 15); });
    commands.Add("crash toward SIDE", [](Driver& driver, const Arguments& side) { CrashToward(driver, side[0]); });
    commands.Add("crash FRAMES", [](Driver& driver, const Arguments& beat) { Crash(driver, int(beat.Number(0))); });
}

} // namespace Drive

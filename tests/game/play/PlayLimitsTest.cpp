#include <chrono>
#include <cmath>
#include <functional>

#include "backend/data/PlayLimits.h"
#include "backend/operations/PlayCheck.h"
#include "backend/wire/Refusal.h"
#include "game/model/GameData.h"
#include "game/model/logs/PlayLog.h"
#include "game/server/PlayState.h"
#include "platform/assets/Assets.h"
#include "platform/base/WallClock.h"
#include "tests/game/GameTest.h"
#include "tests/game/play/EndlessRun.h"
#include "tools/drive/EndlessPilot.h"
#include "tools/stages/PlayLimitsFile.h"
#include "tools/stages/Rehearsal.h"
#include "tools/stages/SlowMachine.h"

namespace {

using PlayLimits = GameTest;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
/// Under the sanitizers the chapters' finales stand for the rest, as they do in the fairness checks.
constexpr int STAGE_STRIDE = 15;
#else
constexpr int STAGE_STRIDE = 1;
#endif

/// The server's judgement of the play log of the run, on the clock that sees the least of it.
std::string JudgementOf(const RunController& run, int stageId, const Backend::PlayLimits& limits, int continues = 0) {
    // A clock in whole seconds may see a second less than was played.
    const double seen = std::max(0.0, std::ceil(double(run.elapsed())) - 1);
    try {
        Backend::CheckPlay(Backend::PlayEvidence(GameService::PLAY_LOG().ToBase64()), limits,
                           {.stage = stageId, .serverSeconds = seen, .latitude = 0, .continues = continues});
        return "";
    } catch (const Backend::Refusal& refusal) {
        return refusal.what();
    }
}

} // namespace

TEST_F(PlayLimits, ThePackagedFileIsWhatTheSettingsAndStagesGive) {
    EXPECT_EQ(Engine::Assets::ReadText("play-limits.json"), PlayLimitsFile::Text(PlayLimitsFile::Derive()))
        << "run slinkwell-stages limits";
}

// A slow machine counts a third of a second at most for a frame, a fast one a little; neither is refused.
TEST_F(PlayLimits, EveryRecordedRouteIsBelievedAtAnyFrameRate) {
    const Backend::PlayLimits limits = Backend::PlayLimits::Load();
    for (int stageId = STAGE_STRIDE; stageId <= int(limits.stages.size()); stageId += STAGE_STRIDE) {
        for (const double frame : {Rehearsal::FRAME, 1.0 / 3, 1.0 / 144}) {
            Rehearsal rehearsal(stageId, 1, Route::OfStage(stageId));
            for (int step = 0; step < 120 / frame && rehearsal.run().isStarted(); ++step) rehearsal.Step(frame);
            EXPECT_EQ(JudgementOf(rehearsal.run(), stageId, limits), "")
                << "stage " << stageId << " at " << 1 / frame << " Hz";
            if (frame == Rehearsal::FRAME) {
                EXPECT_TRUE(rehearsal.isCleared()) << stageId;
            }
        }
    }
}

// A continue brings the snake back to the last checkpoint that it reached, or to the start, wherever it died.
TEST_F(PlayLimits, ARunContinuedAfterADeathIsBelievedAtAnyFrameRate) {
    const Backend::PlayLimits limits = Backend::PlayLimits::Load();
    for (const int stageId : {16, 51, 80, 120, 150}) {
        for (const double frame : {Rehearsal::FRAME, 1.0 / 3, 1.0 / 144}) {
            const Route route = Route::OfStage(stageId);
            Rehearsal rehearsal(stageId, 1, route);
            // Halfway along the route, where some stages have passed a checkpoint.
            const float halfway = route.taps.back() / 2;
            for (int step = 0; step < 60 / frame && rehearsal.run().elapsed() < halfway; ++step) rehearsal.Step(frame);
            // Slow frames make the route's taps late, and the snake may die on its own before that.
            if (rehearsal.run().isStarted()) rehearsal.run().ForceQuit();
            ASSERT_FALSE(rehearsal.isCleared()) << stageId;
            rehearsal.run().Continue();
            for (int step = 0; step < 10 / frame && rehearsal.run().isStarted(); ++step) rehearsal.Step(frame);
            if (rehearsal.run().isStarted()) rehearsal.run().ForceQuit();
            EXPECT_EQ(JudgementOf(rehearsal.run(), stageId, limits, 1), "")
                << "stage " << stageId << " at " << 1 / frame << " Hz";
            EXPECT_NE(JudgementOf(rehearsal.run(), stageId, limits, 0), "") << "a death was not continued";
        }
    }
}

// After one longest frame the head stands where the physics has not looked for walls yet, and a tap taken before that
// frame's physics logs its turn a turn's radius beyond it. Then a continue, and the route again.
TEST_F(PlayLimits, ATapAfterALongestFrameJustBeforeAWallIsBelieved) {
    const Backend::PlayLimits limits = Backend::PlayLimits::Load();
    int outsideTheFloors = 0;
    for (int stageId = 1; stageId <= 6; ++stageId)
        for (int seed = 1; seed <= 4; ++seed) {
            const SlowMachine::Outcome run = SlowMachine::LongFrameBeforeAWall(stageId, seed, limits);
            EXPECT_EQ(run.refusal, "") << "stage " << stageId << ", seed " << seed << ": " << run.log;
            outsideTheFloors += run.turnBeyond > limits.stageSnake.turnRadius + 2;
        }
    // Runs whose turns lay farther out than a turn's radius, which is all that the check once allowed.
    EXPECT_GE(outsideTheFloors, 3);
}

namespace {

/// Plays an endless run to its end along the journeys' pilot, with frames that take as long as `frameTime` tells,
/// on the embedded server's clock too.
class HonestEndless : public EndlessRun {
protected:
    void PlayOut(const std::function<double(int frame)>& frameTime) {
        EndlessPilot pilot;
        for (int frame = 0; run->isStarted(); ++frame) {
            if (run->elapsed() > 120) pilot.GiveUp();
            if (pilot.ShouldTap(*run)) Dispatch(GameEventType::TurnSnake);
            // The frame loop itself counts no frame as more than a third of a second.
            const double seconds = frameTime(frame);
            Engine::WallClock::Advance(std::chrono::duration<double>(seconds));
            Engine::FrameLoop::Step(seconds);
        }
        EXPECT_GT(run->foodHitCount(), 3) << "the pilot hardly ate in " << run->elapsed() << " s";
        // This run has no server run behind it, so the log is put to the server's check directly; an endless run that
        // the server starts and pays is played against the standalone server in real time.
        EXPECT_EQ(JudgementOf(*run, 0, Backend::PlayLimits::Load()), "");
    }
};

} // namespace

TEST_F(HonestEndless, IsBelievedAtSixtyFramesASecond) {
    PlayOut([](int) { return 1.0 / 60; });
}

// Below 62.5 frames a second the snake slows down, and a frame that takes over a third of a second counts less.
TEST_F(HonestEndless, IsBelievedOnASlowMachineThatStalls) {
    PlayOut([](int frame) { return frame % 100 == 99 ? 0.8 : 1.0 / 30; });
}

// The snake takes at most a step a frame, and catches up on a fast screen after a slow frame.
TEST_F(HonestEndless, IsBelievedOnAFastScreenThatStallsNowAndThen) {
    PlayOut([](int frame) { return frame % 200 == 199 ? 1.0 / 3 : 1.0 / 144; });
}

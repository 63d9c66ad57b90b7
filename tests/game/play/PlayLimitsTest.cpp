#include <cmath>

#include "backend/data/PlayLimits.h"
#include "backend/operations/PlayCheck.h"
#include "backend/wire/Refusal.h"
#include "game/model/GameData.h"
#include "game/model/logs/PlayLog.h"
#include "game/server/PlayState.h"
#include "platform/assets/Assets.h"
#include "tests/game/GameTest.h"
#include "tools/stages/PlayLimitsFile.h"
#include "tools/stages/Rehearsal.h"

namespace {

using PlayLimits = GameTest;

/// The server's judgement of the play log of the rehearsal's run, on the clock that sees the least of it.
std::string JudgementOf(const Rehearsal& rehearsal, int stageId, const Backend::PlayLimits& limits) {
    // A clock in whole seconds may see a second less than was played.
    const double seen = std::max(0.0, std::ceil(double(rehearsal.run().elapsed())) - 1);
    try {
        Backend::CheckPlay(Backend::PlayEvidence(GameService::PLAY_LOG().ToBase64()), limits,
                           {.stage = stageId, .serverSeconds = seen, .latitude = 0});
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
    for (int stageId = 1; stageId <= int(limits.stages.size()); ++stageId) {
        for (const double frame : {Rehearsal::FRAME, 1.0 / 3, 1.0 / 144}) {
            Rehearsal rehearsal(stageId, 1, Route::OfStage(stageId));
            for (int step = 0; step < 120 / frame && rehearsal.run().isStarted(); ++step) rehearsal.Step(frame);
            EXPECT_EQ(JudgementOf(rehearsal, stageId, limits), "")
                << "stage " << stageId << " at " << 1 / frame << " Hz";
            if (frame == Rehearsal::FRAME) {
                EXPECT_TRUE(rehearsal.isCleared()) << stageId;
            }
        }
    }
}

#pragma once

#include "backend/data/PlayLimits.h"
#include "backend/wire/PlayEvidence.h"

namespace Backend {

/// What the server itself knows of a run besides its log.
struct RunFacts {
    /// 0 for endless.
    int stage = 0;
    /// Between the run's start and its finish, on the server's clock, which counts whole seconds.
    double serverSeconds = 0;
    /// By how many seconds more the log may outlast them.
    double latitude = 0;
};

/// Whether the game could have written this play log in that run: no longer than the server saw it last, inside the
/// play field, at no more than the snake's top speed, with no more food than the game places or the stage holds, and
/// no clear sooner than the stage allows. In endless, moreover, the head keeps to its circles at the pace of its
/// steps, and each food lies where the game places food and is eaten where the head comes upon it. Throws `Refusal`
/// with the reason when it could not.
void CheckPlay(const PlayEvidence& evidence, const PlayLimits& limits, const RunFacts& run);

} // namespace Backend

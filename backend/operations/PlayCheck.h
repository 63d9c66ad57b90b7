#pragma once

#include <array>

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
    /// Bought for this run, each of which lets the snake go on after a death.
    int continues = 0;
};

/// Whether the game could have written this play log in that run: no longer than the server saw it last, inside the
/// play field, at no more than the snake's top speed from each event to the next, with no death but the last that was
/// not continued, eating only food that the game placed or the stage holds where it can be eaten, and clearing a stage
/// only once all of its food is eaten. In endless, moreover, the head keeps to its circles at the pace of its steps,
/// and each food lies where the game places food and is eaten where the head comes upon it. Throws `Refusal` with the
/// reason when it could not.
void CheckPlay(const PlayEvidence& evidence, const PlayLimits& limits, const RunFacts& run);

/// The shortest way from `from` to `to` that passes within `reach` of `through`, or less by at most `within`: never
/// more.
double LeastWayThrough(std::array<double, 2> from, std::array<double, 2> to, std::array<double, 2> through,
                       double reach, double within);

} // namespace Backend

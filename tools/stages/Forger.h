#pragma once

#include <string>
#include <vector>

#include "backend/data/PlayLimits.h"

/// The fastest clear of a stage that the server still believes: the play log that a forger who has read the check
/// would send. It goes straight from food to food at top speed and eats each at the edge of its reach, takes a magnet
/// or big food where that shortens the way, and may die on purpose to come back at the start or at a checkpoint that it
/// has touched, as often as a run may be continued. The search is seeded, so the same limits give the same log.
namespace Forger {

/// How far the check is found to let a log go beyond the game's own numbers, in pixels.
struct Margins {
    /// Added to the reach of every food and item.
    double reach = 0;
    /// The ground that a stretch from the start, or from a comeback, may gain on top speed, besides the turn radius
    /// on which the head may start anywhere.
    double gainAtStart = 0, gainAfterComeback = 0;
};

/// Found by asking the server's check about logs on the first stage, once for the process.
const Margins& MarginsOf(const Backend::PlayLimits& limits);

struct Clear {
    /// On the log's own clock.
    double seconds = 0;
    /// The least that the server's clock must count from the run's start for it to believe the log.
    double serverSeconds = 0;
    /// Each death's comeback in order: -1 for the start, else the index of the checkpoint.
    std::vector<int> comebacks;
    /// As the finish carries it, in web-safe Base64.
    std::string log;
};

/// The best clear found with at most `mostDeaths` continued deaths, once the server's own check has believed its log.
/// `effort` is the number of rounds of annealing from each start. Throws `std::runtime_error` when the check refuses
/// every log that it finds. `latitude` is the server's margin for a log that outlasts the run.
Clear Best(int stageId, const Backend::PlayLimits& limits, int mostDeaths, int effort, double latitude);

} // namespace Forger

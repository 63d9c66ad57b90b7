#include "tools/stages/KeyTime.h"

#include <cmath>

#include "tools/stages/Fairness.h"
#include "tools/stages/RouteFinder.h"

namespace {

constexpr int SEEDS = 3;
/// The first chapter's stages get more time, from this much more on the first to none on the last.
constexpr int NEWCOMER_STAGES = 15;
constexpr double NEWCOMER_GRACE = 0.2;
/// A player who cannot clear a stage tapping so late taps this much sooner.
constexpr double STEADIER = 0.1;

} // namespace

KeyTime::Pace KeyTime::Measure(int stageId, const Route& route) {
    Pace pace;
    for (int seed = 1; seed <= SEEDS; ++seed)
        pace.route = std::max(pace.route, Fairness::TimeRoute(stageId, route, seed));
    // The late player plans in the run of the first seed, so that is where it is timed.
    for (;;) {
        try {
            pace.late = Fairness::TimeRoute(stageId, RouteFinder::Find(stageId, pace.reaction));
            break;
        } catch (const std::runtime_error&) {
            if (pace.reaction < STEADIER) throw;
            pace.reaction -= STEADIER;
        }
    }
    pace.key = For(stageId, pace.route, pace.late);
    return pace;
}

float KeyTime::For(int stageId, float routeTime, float lateTime) {
    const double grace = NEWCOMER_GRACE * std::max(0, NEWCOMER_STAGES - stageId) / (NEWCOMER_STAGES - 1);
    // A product that should be whole can come out a hair above it.
    const auto paced = float(std::ceil(lateTime * (1 + grace) - 1e-4));
    return std::max(Fairness::KeyTimeFor(routeTime), paced);
}

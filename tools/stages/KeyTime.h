#pragma once

#include "tools/stages/Route.h"

/// The time to beat for a stage's star. It comes from a person's play, not the solver's: docs/stages.md says how.
namespace KeyTime {

/// How long after the moment to tap a person's tap lands.
constexpr double REACTION = 0.2;

struct Pace {
    /// The recorded route's clear, the slowest of the seeds that the fairness rules try.
    float route = 0;
    /// The clear of a player whose taps are late by `reaction`.
    float late = 0;
    double reaction = REACTION;
    float key = 0;
};

/// Throws `std::runtime_error` when the route does not clear the stage, or no late player does.
Pace Measure(int stageId, const Route& route);

/// The key time of a stage that the route and the late player clear in so many seconds: the late player's time, with a
/// newcomer's grace on the first stages, in whole seconds, and never less than the least that the fairness rules allow.
float For(int stageId, float routeTime, float lateTime);

} // namespace KeyTime

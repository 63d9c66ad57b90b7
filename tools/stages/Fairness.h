#pragma once

#include <string>
#include <vector>

#include "tools/stages/Route.h"

/// The rules that every stage keeps. docs/stages.md explains them.
namespace Fairness {

/// The longest that a run may take, in seconds.
constexpr double LONGEST_RUN = 240;

/// The seconds in which the route clears the stage. Throws `std::runtime_error` when it does not, or only narrowly.
float TimeRoute(int stageId, const Route& route, int seed = 1);

/// The least key time for a stage whose route takes so long: a little above it.
float KeyTimeFor(float routeTime);

/// What is unfair about a stage and its recorded route; empty when nothing is.
std::vector<std::string> Check(int stageId);

} // namespace Fairness

#pragma once

#include "tools/stages/Route.h"

namespace RouteFinder {

/// Searches for a route that touches a stage's pickups and triggers in the order in which they are listed, at a pace
/// that a person could tap. Throws `std::runtime_error`, saying where it got stuck, when it finds none.
///
/// With `lateness`, it plays as a person who sees each moment to tap but taps that many seconds after it (to the
/// nearest tenth): it plans, makes the first tap of the plan late, and plans again from where the snake then is. A tap
/// that late which would kill the snake, or leave it no way on, lands as much sooner as it must.
Route Find(int stageId, double lateness = 0);

} // namespace RouteFinder

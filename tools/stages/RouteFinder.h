#pragma once

#include "tools/stages/Route.h"

namespace RouteFinder {

/// Searches for a route that touches a stage's pickups and triggers in the order in which they are listed, at a pace
/// that a person could tap. Throws `std::runtime_error`, saying where it got stuck, when it finds none.
Route Find(int stageId);

} // namespace RouteFinder

#pragma once

#include <string>

#include "framework/services/social/SocialControl.h"

/// Fetches leaderboard pages one at a time, in the order in which they were asked for.
namespace Tavrin::SocialRanks {

/// A board is fetched once for the life of the process: later calls get that first result, a failure included,
/// whichever ranks they name. A call for a board that is still on its way is dropped without an answer. While nobody is
/// signed in the answer is none, and is not kept.
void Fetch(const std::string& id, int from, int count, SocialControl::Loaded<SocialControl::UserRanks> onFetched);

/// Asks for the next page that is waiting, unless one is on its way.
void StartFetch();

} // namespace Tavrin::SocialRanks

#pragma once

#include <optional>

#include "framework/core/random/PRNG.h"

class ExtraLog;
class ItemLog;
class PlayLog;

/// What the client keeps of the running play. The logs are made on first use and last as long as the process.
namespace GameService {

/// Seeded from the whole of the server's seed, and from its first three characters. None before the first play.
inline std::optional<Tavrin::PRNG<>> RNG, RNG2;

PlayLog& PLAY_LOG();
ExtraLog& EACT_LOG();
ItemLog& ITEM_LOG();

/// Seeds the run's generators from the game record and empties the three logs. A play screen calls it as it opens.
void BeginPlay();

} // namespace GameService

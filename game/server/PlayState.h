#pragma once

class ExtraLog;
class ItemLog;
class PlayLog;

/// What the client keeps of the running play. The logs are made on first use and last as long as the process.
namespace GameService {

PlayLog& PLAY_LOG();
ExtraLog& EACT_LOG();
ItemLog& ITEM_LOG();

/// Seeds the run's generators from the game record and empties the three logs. A play screen calls it as it opens.
void BeginPlay();

} // namespace GameService

#pragma once

#include <optional>

#include "game/server/records/DReqGameResult.h"
#include "platform/scene/Async.h"

/// A finished run that the server has not acknowledged yet. It is kept on disk from the moment the run ends, since
/// its result screen opens a moment later, and a kill, a crash or a quit in that moment would otherwise lose a clear or
/// a score that the player has seen, with its coins. The server tells a finish sent again the same outcome, and holds
/// its play log to the run's own length, not to when it arrives, so a finish sent at a later start is paid once.
namespace KeptFinish {

/// Takes the place of whatever was kept, and waits until it is saved.
void Keep(const DReqGameResult& play);
std::optional<DReqGameResult> Kept();
/// Forgets the kept run if it is this one.
void Forget(const DReqGameResult& play);

/// Quietly sends what an earlier launch left behind, and forgets it once the server has answered it, be it paid or
/// refused. After a network or server fault it is kept for the next start. The player must be signed in.
Engine::Routine Resend();

} // namespace KeptFinish

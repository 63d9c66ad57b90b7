#pragma once

#include "platform/base/Delegate.h"
#include "platform/scene/Async.h"

namespace Tavrin::RxUtil {

/// Waits that long in game time, or until `cond` holds. It is asked once a frame, from the next frame on.
Engine::Routine DelaySkippable(int delay_ms, Engine::Delegate<bool()> cond);

} // namespace Tavrin::RxUtil

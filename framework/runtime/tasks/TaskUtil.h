#pragma once

#include "framework/runtime/tasks/Task.h"
#include "platform/base/Delegate.h"

namespace Tavrin::TaskUtil {

/// Calls `action` once after `delay` seconds of game time, or of real time; never inside this call. Stopping the task
/// cancels it, and so does the end of the action's owner.
Task DelayCall(float delay, Engine::Action action, bool realtime = false);

Engine::Routine WaitTime(float delay, Engine::Action action);
Engine::Routine WaitRealtime(float delay, Engine::Action action);

} // namespace Tavrin::TaskUtil

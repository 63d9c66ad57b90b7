/*
 * Puts a wait and an action into one routine and runs it as a `Task`, whose handle lets the caller
 * cancel the action while the wait lasts.
 */
#include "framework/runtime/tasks/TaskUtil.h"

namespace Tavrin::TaskUtil {

Task DelayCall(float delay, Engine::Action action, bool realtime) {
    return Task(realtime ? WaitRealtime(delay, std::move(action)) : WaitTime(delay, std::move(action)));
}

Engine::Routine WaitTime(float delay, Engine::Action action) {
    co_await Engine::Seconds(delay);
    action();
}

Engine::Routine WaitRealtime(float delay, Engine::Action action) {
    co_await Engine::RealSeconds(delay);
    action();
}

} // namespace Tavrin::TaskUtil

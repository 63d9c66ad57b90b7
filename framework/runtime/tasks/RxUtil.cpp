/*
 * Races a timed wait against a condition polled each frame, and finishes as soon as either does.
 */
#include "framework/runtime/tasks/RxUtil.h"

#include "platform/scene/Routines.h"

namespace Tavrin::RxUtil {
namespace {

Engine::Routine PollEachFrame(Engine::Delegate<bool()> cond) {
    do co_await Engine::NextFrame();
    while (!cond());
}

} // namespace

Engine::Routine DelaySkippable(int delay_ms, Engine::Delegate<bool()> cond) {
    // Converting before the division keeps the fraction: 1500 gives 1.5 seconds.
    Engine::Routine delay = Engine::Routines::From(Engine::Seconds(float(delay_ms) / 1000));
    co_await Engine::Routines::WhenAny(std::move(delay), PollEachFrame(cond));
}

} // namespace Tavrin::RxUtil

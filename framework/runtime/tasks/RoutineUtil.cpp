/*
 * Builds waits from conditions that are polled until they turn false, and a timed wait that
 * reports its progress.
 */
#include "framework/runtime/tasks/RoutineUtil.h"

#include "platform/base/Math.h"
#include "platform/motion/ClipStateMachine.h"
#include "platform/scene/Time.h"

namespace Tavrin::RoutineUtil {

Engine::Wait WaitForNull(Engine::Ref<const Engine::Object> target) {
    return Engine::While([target] { return bool(target); });
}

Engine::Wait WaitForAnimator(const Engine::ClipStateMachine& animator, int layerNo) {
    // The condition may outlive the animator, so it holds a reference that turns false on
    // destruction, which ends the wait.
    const Engine::Ref<const Engine::ClipStateMachine> machine = animator;
    return Engine::While([machine, layerNo, lastStateHash = animator.CurrentState(layerNo).fullPathHash] {
        if (!machine) return false;
        const auto state = machine->CurrentState(layerNo);
        return state.fullPathHash == lastStateHash && state.normalizedTime < 1;
    });
}

// The time before this frame is what gets compared, so the closing report comes first. With a
// duration of 1 and frames of 0.4 it reports 0, 0.4, 0.8 and 1, then ends.
bool ExecuteForSeconds::keepWaiting() {
    handle(duration > 0 ? Engine::Clamp01(elapsed / duration) : 1);
    return std::exchange(elapsed, elapsed + Engine::Time::delta()) < duration;
}

Engine::Routine ExecuteForSeconds::operator co_await() {
    while (keepWaiting()) co_await Engine::NextFrame();
}

} // namespace Tavrin::RoutineUtil

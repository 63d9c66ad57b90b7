#pragma once

#include "platform/base/Delegate.h"
#include "platform/scene/Async.h"

namespace Engine {
class ClipStateMachine;
}

/// Ready-made waits: `co_await RoutineUtil::waitForEndOfFrame;`. Any number of routines may share one.
namespace Tavrin::RoutineUtil {

inline const Engine::Wait waitForEndOfFrame = Engine::EndOfFrame();
inline const Engine::Wait waitForMilliseconds50 = Engine::Seconds(0.05f);
inline const Engine::Wait waitForMilliseconds100 = Engine::Seconds(0.1f);
inline const Engine::Wait waitForMilliseconds500 = Engine::Seconds(0.5f);
inline const Engine::Wait waitForMilliseconds50RT = Engine::RealSeconds(0.05f);
inline const Engine::Wait waitForMilliseconds100RT = Engine::RealSeconds(0.1f);
inline const Engine::Wait waitForMilliseconds500RT = Engine::RealSeconds(0.5f);

/// Until the target is destroyed.
Engine::Wait WaitForNull(Engine::Ref<const Engine::Object> target);

/// Until the handle, which must outlast the wait, is given a target.
template <class T>
Engine::Wait WaitForNotNull(const Engine::Ref<T>& target) {
    return Engine::While([&target] { return !target; });
}

/// Until the state that the layer is now in has played through, or is left.
Engine::Wait WaitForAnimator(const Engine::ClipStateMachine& animator, int layerNo);

/// While `keepWaitingFunc` holds for the getters' answers. They are asked afresh, from left to right, on every poll.
template <class Condition, class... Getters>
Engine::Wait WaitForFunc(Condition keepWaitingFunc, Getters... getters) {
    return Engine::While([=] { return std::apply(keepWaitingFunc, std::tuple<decltype(getters())...>{getters()...}); });
}

/// Waits for a span of game time, and reports once a frame how far it has come: first 0, and last exactly 1.
class ExecuteForSeconds {
public:
    using Handle = Engine::Delegate<void(float progress)>;

    ExecuteForSeconds(float duration, Handle handle) : handle(std::move(handle)), duration(duration) {}

    /// One poll.
    bool keepWaiting();
    Engine::Routine operator co_await();

    void Reset() { elapsed = 0; }
    void Reset(float newDuration) { Reset(newDuration, handle); }
    void Reset(Handle newHandle) { Reset(duration, std::move(newHandle)); }
    void Reset(float newDuration, Handle newHandle) { *this = {newDuration, std::move(newHandle)}; }

private:
    Handle handle;
    float elapsed = 0;
    float duration;
};

} // namespace Tavrin::RoutineUtil

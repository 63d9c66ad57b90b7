/*
 * Moves the curtain to a state and calls back once that state has settled: at once for `Opened`
 * and `Closed`, after a real-time delay for the rest. `SetProcessTime` has to come before `Init`,
 * which works out the delay.
 */
#include "game/screens/common/PanelGameLoading.h"

#include <algorithm>

#include "framework/runtime/tasks/TaskUtil.h"
#include "platform/assets/Fields.h"
#include "platform/base/Log.h"
#include "platform/base/text/Format.h"

using Tavrin::LoadingState;

void PanelGameLoading::Describe(Engine::Fields& fields) {
    LoadingControllerBase::Describe(fields);
    ENGINE_FIELDS(fields, openningDelay, closingDelay);
}

void PanelGameLoading::Init(LoadingState state, Engine::Action onDone) {
    SetState(state);
    callback = std::move(onDone);
    delayCall.Stop();
    if (state == LoadingState::Opened || state == LoadingState::Closed) return Finish();

    const float delay = state == LoadingState::Opening ? openningDelay : GetClosingDelay();
    if (state == LoadingState::Closing)
        Engine::Log::Info(
            Engine::Format("PanelGameLoading:: closingDelay{0} - procTime:{1} = {2}", closingDelay, procTime, delay));
    delayCall = Tavrin::TaskUtil::DelayCall(delay, {this, &PanelGameLoading::Finish}, /*realtime=*/true);
}

void PanelGameLoading::SetProcessTime(float seconds) {
    procTime = std::max(0.f, seconds);
}

float PanelGameLoading::GetClosingDelay() const {
    // With a `closingDelay` of 1, a load of 0.3 s leaves 0.7 s, and one of 5 s still leaves 0.1 s.
    return std::max(0.1f, closingDelay - procTime);
}

void PanelGameLoading::Finish() {
    delayCall.Stop();
    Settle();
    // Emptied before it runs, so that a callback which calls `Init` again does not lose the new
    // one.
    std::exchange(callback, nullptr)();
}

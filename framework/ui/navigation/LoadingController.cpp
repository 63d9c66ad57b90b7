/*
 * Plays one tweener forwards to open the curtain and backwards to close it; both end in
 * OnFinished, which settles the state and calls back.
 */
#include "framework/ui/navigation/LoadingController.h"

#include "platform/widgets/tweeners/Tweener.h"

namespace Tavrin {

void LoadingController::Describe(Engine::Fields& fields) {
    LoadingControllerBase::Describe(fields);
    fields.Add("animMask", animMask).Required();
}

void LoadingController::OnCreate() {
    animMask->SetEnabled(false);
    animMask->onFinished.Add({this, &LoadingController::OnFinished});
}

void LoadingController::Init(LoadingState state, Engine::Action onDone) {
    callback = std::move(onDone);
    SetState(state);
    if (state == LoadingState::Opening) {
        animMask->Replay();
    } else if (state == LoadingState::Closing) {
        // The reverse run must start from the full end, wherever the tweener stood.
        animMask->SetProgress(1);
        animMask->PlayReverse();
    } else {
        // Stops a run in progress, which could otherwise overwrite the sampled pose.
        animMask->SetEnabled(false);
        animMask->Sample(state == LoadingState::Opened ? 1 : 0, true);
        OnFinished();
    }
}

void LoadingController::OnFinished() {
    Settle();
    // The callback is cleared before it runs, so it may call Init again with a new one.
    std::exchange(callback, nullptr)();
}

} // namespace Tavrin

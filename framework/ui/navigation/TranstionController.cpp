/*
 * Runs both directions of the fade on a single colour tweener. `Fade` stores the callback, sets
 * the tweener up and replays it; the tweener's end then leads to the base's `OnFinished`, which
 * runs that callback.
 */
#include "framework/ui/navigation/TranstionController.h"

#include "platform/widgets/input/HitArea.h"
#include "platform/widgets/tweeners/ValueTweeners.h"

namespace Tavrin {

void TranstionController::Describe(Engine::Fields& fields) {
    TranstionControllerBase::Describe(fields);
    fields.Add("tweenColor", tweenColor).Required();
    ENGINE_FIELDS(fields, shield);
}

void TranstionController::OnCreate() {
    tweenColor->onFinished.Set({this, &TranstionController::OnFinished});
}

void TranstionController::ToggleVisible(bool visible) {
    TranstionControllerBase::ToggleVisible(visible);
    tweenColor->SetEnabled(visible);
}

void TranstionController::Fade(bool toBlack, Engine::Action callback) {
    onFinished = std::move(callback);
    object().SetActive(true);
    if (shield) shield->SetEnabled(toBlack);
    // Both ends and the duration are set anew each time, as the last fade may have gone the other
    // way.
    tweenColor->duration = toBlack ? exitDuration : enterDuration;
    tweenColor->from = toBlack ? Engine::CLEAR : Engine::BLACK;
    tweenColor->to = toBlack ? Engine::BLACK : Engine::CLEAR;
    tweenColor->Replay();
}

} // namespace Tavrin

#include "framework/ui/widgets/tweens/TweenSequence.h"

using namespace Engine;

namespace Tavrin {

void TweenSequence::Describe(Fields& fields) {
    Tweener::Describe(fields);
    ENGINE_FIELDS(fields, tweeners);
}

void TweenSequence::OnCreate() {
    for (const Ref<Tweener>& tweener : tweeners) {
        if (!tweener) continue;
        tweener->onFinished.Add({this, &TweenSequence::OnTweenerFinished});
        tweener->SetEnabled(false);
    }
}

void TweenSequence::OnDisable() {
    for (const Ref<Tweener>& tweener : tweeners)
        if (tweener) tweener->SetEnabled(false);
}

void TweenSequence::EnableAt(size_t index) {
    if (index < tweeners.size() && tweeners[index]) tweeners[index]->SetEnabled(true);
}

void TweenSequence::OnTweenerFinished() {
    if (++currentTweenIndex < tweeners.size()) return EnableAt(currentTweenIndex);
    onFinished.Invoke();
    SetEnabled(false);
}

} // namespace Tavrin

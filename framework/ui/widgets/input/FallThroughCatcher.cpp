#include "framework/ui/widgets/input/FallThroughCatcher.h"

#include "platform/widgets/input/Touches.h"

namespace Tavrin {

namespace Touches = Engine::Touches;

void FallThroughCatcher::OnCreate() {
    Touches::SetFallThrough(&object());
}

void FallThroughCatcher::OnPress(bool pressed) {
    isPressing = pressed;
    onPress.Invoke(pressed);
    if (pressed) return onPressStart.Invoke();
    onPressEnd.Invoke();
    if (Touches::count() <= 1 && std::exchange(isRunningPinch, false)) onPinchEnd.Invoke();
}

void FallThroughCatcher::OnDrag(Engine::Vec2 delta) {
    if (!std::exchange(isRunningDrag, true)) return;
    Touches::count() < 2 ? onDrag.Invoke(delta) : Pinch();
}

void FallThroughCatcher::OnDragEnd() {
    isRunningDrag = false;
    onDragEnd.Invoke();
}

void FallThroughCatcher::Pinch() {
    const float distance = glm::distance(Touches::position(0), Touches::position(1));
    // Fingers that start on one spot give nothing to compare with until they part.
    if (!isRunningPinch || initialDistanceOfPinch == 0) initialDistanceOfPinch = distance;
    if (!std::exchange(isRunningPinch, true)) onPinchStart.Invoke();
    onPinch.Invoke(initialDistanceOfPinch > 0 ? distance / initialDistanceOfPinch : 1);
}

} // namespace Tavrin

/*
 * Listens to presses and drags on the foreground and background, and converts the touch position
 * into a value along the foreground's axis. Both parts measure against the foreground, so it must
 * exist for either to work.
 */
#include "platform/widgets/controls/Slider.h"

#include "platform/widgets/WidgetRoot.h"
#include "platform/widgets/input/TouchListener.h"
#include "platform/widgets/input/Touches.h"

namespace Engine {

void Slider::OnCreate() {
    for (Widget* part : {foreground.get(), background.get()}) {
        if (!part) continue;
        TouchListener& listener = TouchListener::Of(part->object());
        listener.onPress.Add({this, [this](bool pressed) {
                                  if (pressed) FollowTouch();
                              }});
        listener.onDrag.Add({this, [this](Vec2) { FollowTouch(); }});
    }
}

void Slider::FollowTouch() {
    const WidgetRoot* root = foreground ? foreground->root() : nullptr;
    if (!root || !enabled()) return;
    const Vec2 point = foreground->object().InverseTransformPoint(root->ScreenToWorld(Touches::currentPosition()));
    const int axis = AxisOf(direction);
    const float fraction = InverseLerp(foreground->rect().min()[axis], foreground->rect().max()[axis], point[axis]);
    // A touch at 0.25 of a backward bar counts as 0.75; `SetValue` clamps touches beyond the ends.
    SetValue(ValueAt(growsBackward() ? 1 - fraction : fraction));
}

} // namespace Engine

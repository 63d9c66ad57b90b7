/*
 * Passes an object's touch notices on to callback lists, so that code outside the object can react
 * without a component class of its own. Each override hands its argument straight to the list of
 * the same event and keeps no state.
 */
#pragma once

#include "platform/base/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/widgets/input/TouchHandler.h"

namespace Engine {

/// Lets code elsewhere hear what happens to an object: `TouchListener::Of(object).onPress.Add(...)`.
class TouchListener : public Component, public TouchHandler {
public:
    /// The object's own, or a new one.
    static TouchListener& Of(SceneObject& object);

    // Only these eight notices are forwarded; selection, keys, text, tooltips and drops keep the
    // empty defaults of `TouchHandler`.
    CallbackList<bool> onPress;
    CallbackList<> onClick;
    CallbackList<> onDoubleClick;
    CallbackList<bool> onHover;
    CallbackList<float> onScroll;
    CallbackList<> onDragStart;
    CallbackList<Vec2> onDrag;
    CallbackList<> onDragEnd;

    void OnPress(bool pressed) override { onPress.Invoke(pressed); }
    void OnClick() override { onClick.Invoke(); }
    void OnDoubleClick() override { onDoubleClick.Invoke(); }
    void OnHover(bool isOver) override { onHover.Invoke(isOver); }
    void OnScroll(float delta) override { onScroll.Invoke(delta); }
    void OnDragStart() override { onDragStart.Invoke(); }
    void OnDrag(Vec2 delta) override { onDrag.Invoke(delta); }
    void OnDragEnd() override { onDragEnd.Invoke(); }

protected:
    void OnCreate() override;
};

} // namespace Engine

#pragma once

#include "framework/runtime/events/Multicast.h"
#include "framework/runtime/singletons/SingletonMB.h"
#include "platform/widgets/input/TouchHandler.h"

namespace Tavrin {

/// Receives the input that no widget takes and raises it as events, telling a drag from a two-finger pinch.
/// The catcher that was created last is the one that hears it.
class FallThroughCatcher : public SingletonMB<FallThroughCatcher>, public Engine::TouchHandler {
public:
    Multicast<bool> onPress, onSelect, onHover, onTooltip;
    Multicast<> onPressStart, onPressEnd, onClick, onDoubleClick, onDragStart, onDragEnd, onSubmit;
    /// The moves of a single finger, less the first, which holds the whole way to where the drag began.
    Multicast<Engine::Vec2> onDrag;
    Multicast<Engine::SceneObject*> onDragOver, onDragOut, onDrop;
    /// The distance between the fingers, as a multiple of what it was at the start.
    Multicast<float> onPinch;
    Multicast<> onPinchStart, onPinchEnd;
    Multicast<float> onScroll;
    Multicast<Engine::Key> onKey;
    Multicast<const std::string&> onInput;

    bool isRunningPinch = false;
    bool isRunningDrag = false;
    bool isPressing = false;

    void OnPress(bool pressed) override;
    void OnDrag(Engine::Vec2 delta) override;
    void OnDragEnd() override;
    void OnSelect(bool selected) override { onSelect.Invoke(selected); }
    void OnClick() override { onClick.Invoke(); }
    void OnDoubleClick() override { onDoubleClick.Invoke(); }
    void OnDragStart() override { onDragStart.Invoke(); }
    void OnDragOver(Engine::SceneObject* draggedObject) override { onDragOver.Invoke(draggedObject); }
    void OnDragOut(Engine::SceneObject* draggedObject) override { onDragOut.Invoke(draggedObject); }
    void OnDrop(Engine::SceneObject* go) override { onDrop.Invoke(go); }
    void OnHover(bool isOver) override { onHover.Invoke(isOver); }
    void OnScroll(float delta) override { onScroll.Invoke(delta); }
    void OnKey(Engine::Key key) override { onKey.Invoke(key); }
    void OnInput(const std::string& text) override { onInput.Invoke(text); }
    void OnSubmit() override { onSubmit.Invoke(); }
    void OnTooltip(bool show) override { onTooltip.Invoke(show); }

protected:
    void OnCreate() override;

private:
    void Pinch();

    float initialDistanceOfPinch = 0;
};

} // namespace Tavrin

/*
 * Holds one subject for each kind of input notice and shows it to the outside only as a stream. An
 * input callback reaches its subject either straight or through `Gated`, which asks
 * `isColliderEnabled` at that very moment. Subscribers therefore need not subscribe again when the
 * collider is switched off and on. On destruction the completion hook closes the subjects.
 */
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/streams/StreamTrigger.h"
#include "platform/scene/streams/Subject.h"
#include "platform/widgets/input/TouchHandler.h"

namespace Tavrin::Reactive {

/// Turns the input notices of its object into streams, which complete when it is destroyed.
///
/// Nothing is sent unless `isColliderEnabled`, except the start, the moves and the end of a drag.
class ObservableUIEventTrigger : public Engine::StreamTrigger, public Engine::TouchHandler {
public:
    // Stands in for a value in the streams that tell only that something happened.
    static constexpr Engine::Unit DefaultUnit{};

    /// Decided by the first that the object has of a volume, a hit area and a 2D collider. False without any.
    bool isColliderEnabled() const;

    Engine::Stream<Engine::Unit> OnSubmitAsObservable() { return onSubmit.stream(); }
    Engine::Stream<Engine::Unit> OnClickAsObservable() { return onClick.stream(); }
    Engine::Stream<Engine::Unit> OnDoubleClickAsObservable() { return onDoubleClick.stream(); }
    Engine::Stream<bool> OnHoverAsObservable() { return onHover.stream(); }
    Engine::Stream<bool> OnPressAsObservable() { return onPress.stream(); }
    Engine::Stream<bool> OnSelectAsObservable() { return onSelect.stream(); }
    Engine::Stream<float> OnScrollAsObservable() { return onScroll.stream(); }
    Engine::Stream<Engine::Unit> OnDragStartAsObservable() { return onDragStart.stream(); }
    Engine::Stream<Engine::Vec2> OnDragAsObservable() { return onDrag.stream(); }
    Engine::Stream<Engine::Unit> OnDragOverAsObservable() { return onDragOver.stream(); }
    Engine::Stream<Engine::Unit> OnDragOutAsObservable() { return onDragOut.stream(); }
    Engine::Stream<Engine::Unit> OnDragEndAsObservable() { return onDragEnd.stream(); }
    Engine::Stream<Engine::Ref<Engine::SceneObject>> OnDropAsObservable() { return onDrop.stream(); }
    Engine::Stream<Engine::Key> OnKeyAsObservable() { return onKey.stream(); }
    Engine::Stream<bool> OnTooltipAsObservable() { return onTooltip.stream(); }

    void OnSubmit() override { Gated(onSubmit, DefaultUnit); }
    void OnClick() override { Gated(onClick, DefaultUnit); }
    void OnDoubleClick() override { Gated(onDoubleClick, DefaultUnit); }
    void OnHover(bool isOver) override { Gated(onHover, isOver); }
    void OnPress(bool isPressed) override { Gated(onPress, isPressed); }
    void OnSelect(bool selected) override { Gated(onSelect, selected); }
    void OnScroll(float delta) override { Gated(onScroll, delta); }
    // Not gated, so a volume switched off in the middle of a drag does not hold back the end from
    // a subscriber who saw the start.
    void OnDragStart() override { onDragStart.OnNext(DefaultUnit); }
    void OnDrag(Engine::Vec2 delta) override { onDrag.OnNext(delta); }
    // The object passed in is dropped; subscribers learn only that the event took place.
    void OnDragOver(Engine::SceneObject*) override { Gated(onDragOver, DefaultUnit); }
    void OnDragOut(Engine::SceneObject*) override { Gated(onDragOut, DefaultUnit); }
    void OnDragEnd() override { onDragEnd.OnNext(DefaultUnit); }
    void OnDrop(Engine::SceneObject* go) override { Gated(onDrop, go); }
    void OnKey(Engine::Key key) override { Gated(onKey, key); }
    void OnTooltip(bool show) override { Gated(onTooltip, show); }

protected:
    void RaiseOnCompletedOnDestroy() override;

private:
    // `std::type_identity_t` keeps the value out of type deduction, so `T` comes from the subject
    // alone. Without it `OnDrop` would not compile, as its plain pointer and the subject's `Ref`
    // would give two different types.
    template <class T>
    void Gated(const Engine::Subject<T>& subject, const std::type_identity_t<T>& value) const {
        if (isColliderEnabled()) subject.OnNext(value);
    }

    // Private, so that only this class can send; a new subject also needs a place in
    // `RaiseOnCompletedOnDestroy`.
    Engine::Subject<Engine::Unit> onSubmit, onClick, onDoubleClick, onDragStart, onDragOver, onDragOut, onDragEnd;
    Engine::Subject<bool> onHover, onPress, onSelect, onTooltip;
    Engine::Subject<float> onScroll;
    Engine::Subject<Engine::Vec2> onDrag;
    Engine::Subject<Engine::Ref<Engine::SceneObject>> onDrop;
    Engine::Subject<Engine::Key> onKey;
};

} // namespace Tavrin::Reactive

#include "framework/ui/widgets/input/WidgetObservableExtensions.h"

#include "framework/runtime/objects/SceneObjectExtension.h"
#include "framework/runtime/reactive/ObservableUIInputTrigger.h"

namespace Tavrin::Reactive::WidgetObservableExtensions {

using namespace Engine;

namespace {

template <class Trigger, class T, class... Args>
Stream<T> StreamOf(const Target& target, Stream<T> (Trigger::*open)(Args...), Args... args) {
    if (!target.object) return Stream<T>::Empty();
    return (SceneObjectExtension::GetOrAddComponent<Trigger>(target.object).*open)(args...);
}

} // namespace

Stream<std::string> OnChangeAsObservable(Ref<TextInput> input) {
    return StreamOf(input, &ObservableUIInputTrigger::OnChangeAsObservable, input);
}

Stream<std::string> OnSubmitAsObservable(Ref<TextInput> input) {
    return StreamOf(input, &ObservableUIInputTrigger::OnSubmitAsObservable, input);
}

Stream<std::string> OnSubmitAsObservable(TextInput& input) {
    return OnSubmitAsObservable(&input);
}

Stream<std::string> OnSubmitAsObservable(TextInput* input) {
    return OnSubmitAsObservable(Ref<TextInput>(input));
}

Stream<Unit> OnSubmitAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnSubmitAsObservable);
}

Stream<Unit> OnClickAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnClickAsObservable);
}

Stream<Unit> OnDoubleClickAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnDoubleClickAsObservable);
}

Stream<bool> OnHoverAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnHoverAsObservable);
}

Stream<bool> OnPressAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnPressAsObservable);
}

Stream<bool> OnSelectAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnSelectAsObservable);
}

Stream<float> OnScrollAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnScrollAsObservable);
}

Stream<Unit> OnDragStartAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnDragStartAsObservable);
}

Stream<Vec2> OnDragAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnDragAsObservable);
}

Stream<Unit> OnDragOverAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnDragOverAsObservable);
}

Stream<Unit> OnDragOutAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnDragOutAsObservable);
}

Stream<Unit> OnDragEndAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnDragEndAsObservable);
}

Stream<Ref<SceneObject>> OnDropAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnDropAsObservable);
}

Stream<Key> OnKeyAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnKeyAsObservable);
}

Stream<bool> OnTooltipAsObservable(const Target& target) {
    return StreamOf(target, &ObservableUIEventTrigger::OnTooltipAsObservable);
}

} // namespace Tavrin::Reactive::WidgetObservableExtensions

#pragma once

#include <concepts>
#include <string>

#include "framework/runtime/reactive/ObservableUIEventTrigger.h"
#include "platform/widgets/controls/TextInput.h"

/// What happens to a widget, as streams: `OnClickAsObservable(btnPlay).Subscribe(...)`. Each adds a trigger component
/// to the object unless it has one. For a missing target the stream is empty.
namespace Tavrin::Reactive::WidgetObservableExtensions {

/// An object or one of its components, or a pointer or handle to either, which may be missing.
class Target {
public:
    Target(std::nullptr_t) {}
    Target(Engine::SceneObject& target) : object(target) {}
    Target(const Engine::Component& target) : object(target.alive() ? &target.object() : nullptr) {}
    template <std::derived_from<Engine::Object> T>
    Target(T* pointer) : Target(pointer ? Target(*pointer) : Target(nullptr)) {}
    template <class T>
    Target(const Engine::Ref<T>& handle) : Target(handle.get()) {}

    Engine::Ref<Engine::SceneObject> object;
};

/// The field's text at each change, and at each submit.
Engine::Stream<std::string> OnChangeAsObservable(Engine::Ref<Engine::TextInput> input);
Engine::Stream<std::string> OnSubmitAsObservable(Engine::Ref<Engine::TextInput> input);
/// A text field is a `Target` too; these settle that its text is meant.
Engine::Stream<std::string> OnSubmitAsObservable(Engine::TextInput& input);
Engine::Stream<std::string> OnSubmitAsObservable(Engine::TextInput* input);

Engine::Stream<Engine::Unit> OnSubmitAsObservable(const Target& target);
Engine::Stream<Engine::Unit> OnClickAsObservable(const Target& target);
Engine::Stream<Engine::Unit> OnDoubleClickAsObservable(const Target& target);
Engine::Stream<bool> OnHoverAsObservable(const Target& target);
Engine::Stream<bool> OnPressAsObservable(const Target& target);
Engine::Stream<bool> OnSelectAsObservable(const Target& target);
Engine::Stream<float> OnScrollAsObservable(const Target& target);
Engine::Stream<Engine::Unit> OnDragStartAsObservable(const Target& target);
Engine::Stream<Engine::Vec2> OnDragAsObservable(const Target& target);
Engine::Stream<Engine::Unit> OnDragOverAsObservable(const Target& target);
Engine::Stream<Engine::Unit> OnDragOutAsObservable(const Target& target);
Engine::Stream<Engine::Unit> OnDragEndAsObservable(const Target& target);
Engine::Stream<Engine::Ref<Engine::SceneObject>> OnDropAsObservable(const Target& target);
Engine::Stream<Engine::Key> OnKeyAsObservable(const Target& target);
Engine::Stream<bool> OnTooltipAsObservable(const Target& target);

} // namespace Tavrin::Reactive::WidgetObservableExtensions

#pragma once

#include "platform/scene/SceneObject.h"

namespace Tavrin {

/// The scene object that a helper acts on, given as the object, as one of its components, or as a pointer or handle to
/// either. A missing one throws `std::logic_error`.
class Receiver {
public:
    Receiver(Engine::SceneObject& object) : target(&object) {}
    Receiver(const Engine::Component& component) : target(&component.object()) {}
    template <class T>
    Receiver(const Engine::Ref<T>& handle) : Receiver(*handle) {}
    template <std::derived_from<Engine::Object> T>
    Receiver(T* pointer) : Receiver(Engine::Ref<T>(pointer)) {}

    Engine::SceneObject* operator->() const { return target; }
    Engine::SceneObject& operator*() const { return *target; }

private:
    Engine::SceneObject* target;
};

} // namespace Tavrin

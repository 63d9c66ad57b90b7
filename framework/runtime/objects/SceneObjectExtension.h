#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/runtime/objects/Receiver.h"

/// Showing, hiding, naming and searching scene objects. Each takes an object or any of its components.
namespace Tavrin::SceneObjectExtension {

/// Sets the object's own switch, unless it already stands so.
void ToggleActive(Receiver go, bool active);
void ToggleActive(Receiver go);
/// Switches the object off and on again, so that its components start over.
void Flush(Receiver go);

/// Whether `ToggleItems` shows the item at `position`.
bool IsItemShown(int position, int index, bool onlyOne, bool reversed);

/// Shows the items up to `index`, like a gauge, or with `onlyOne` just that item. `reversed` shows the others instead.
template <class Items>
void ToggleItems(const Items& items, int index, bool onlyOne = false, bool reversed = false) {
    for (int position = 0; const auto& item : items)
        ToggleActive(item, IsItemShown(position++, index, onlyOne, reversed));
}

std::string GetFullName(Receiver go);
/// A child by name or path, active or not; failing that, the first active object of that name from `go` down.
Engine::SceneObject* FindSceneObject(Receiver go, std::string_view name);
/// Inactive descendants keep their layer.
void SetLayer(Receiver go, int layer);

template <class T>
bool Has(Receiver go) {
    return go->GetComponent<T>() != nullptr;
}

template <class T>
T* GetComponentInParent(Receiver go, bool includeInactive) {
    return go->GetComponentInParent<T>(includeInactive);
}

template <class T>
T* Get(Receiver go, bool upwards = false, bool includeInactive = false) {
    T* own = go->GetComponent<T>();
    return own || !upwards ? own : go->GetComponentInParent<T>(includeInactive);
}

/// The object's own components, active or not, and those of its active descendants.
template <class T>
std::vector<T*> GetAll(Receiver go) {
    return go->activeInHierarchy() ? go->GetComponentsInChildren<T>() : go->GetComponents<T>();
}

template <class T, class Predicate>
std::vector<T*> GetAll(Receiver go, Predicate predicate) {
    std::vector<T*> found = GetAll<T>(go);
    std::erase_if(found, [&](T* component) { return !predicate(*component); });
    return found;
}

/// The first of `GetAll`, or null.
template <class T>
T* GetFirst(Receiver go) {
    T* own = go->GetComponent<T>();
    return own ? own : go->GetComponentInChildren<T>();
}

/// Of an inactive object, only the first own `T` is asked.
template <class T, class Predicate>
T* GetFirst(Receiver go, Predicate predicate) {
    if (T* own = go->GetComponent<T>(); own && predicate(*own)) return own;
    for (T* found : go->GetComponentsInChildren<T>())
        if (predicate(*found)) return found;
    return nullptr;
}

template <class T>
T& GetOrAddComponent(Receiver go) {
    T* own = go->GetComponent<T>();
    return own ? *own : go->AddComponent<T>();
}

/// Destroys the object's own `T` at once, if it has one.
template <class T>
void SafeDestroyComponent(Receiver go) {
    if (T* own = go->GetComponent<T>()) own->DestroyComponentNow();
}

} // namespace Tavrin::SceneObjectExtension

namespace Tavrin {

namespace BehaviourExtension = SceneObjectExtension;
namespace ComponentExtension = SceneObjectExtension;

} // namespace Tavrin

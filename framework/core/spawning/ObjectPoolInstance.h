#pragma once

#include <unordered_map>

#include "framework/core/spawning/ObjectPool.h"

namespace Tavrin {

/// Spawns one template and answers each copy's `T` component, which it looks up once for each copy.
template <class T>
class ObjectPoolInstance {
public:
    explicit ObjectPoolInstance(Engine::SceneObject& original) : original(original) {
        for (Engine::SceneObject* copy : ObjectPool::GetPooled(original)) GetComponent(*copy);
    }

    /// Takes the parent and placement arguments of `ObjectPool::Spawn`. Null when the copy has no `T`.
    template <class... Placement>
    T* Spawn(Placement... placement) {
        return GetComponent(ObjectPool::Spawn(*original, placement...));
    }

    T* GetComponent(const Engine::SceneObject& obj) {
        // A dead entry is looked up again: a new copy may have the address of a destroyed one.
        Engine::Ref<T>& component = components[&obj];
        if (!component) component = obj.GetComponent<T>();
        return component.get();
    }

private:
    Engine::Ref<Engine::SceneObject> original;
    std::unordered_map<const Engine::SceneObject*, Engine::Ref<T>> components;
};

} // namespace Tavrin

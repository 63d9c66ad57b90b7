#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Engine {

/// A node of the scene: a name, a placement, components and children, which it owns.
///
/// Pointers that these methods answer stay usable until the end of the frame, even if their target is destroyed
/// meanwhile. To keep one any longer, hold it in a `Ref`.
class SceneObject final : public Object, public Transform {
public:
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// Copies a template or a live object, with the same local placement. Authored fields are copied, and references
    /// into the original lead into the copy. `prepare` runs before any component's creation step.
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                                    const std::function<void(SceneObject&)>& prepare = nullptr);
    SceneObject(const SceneObject&) = delete;

    std::string name;
    std::string tag;
    /// From 0 to 31. Cameras choose what they draw by it.
    int layer = 0;

    bool activeSelf() const { return switchedOn; }
    /// True when this object and all its ancestors are switched on. Never true of a template.
    bool activeInHierarchy() const { return active; }
    void SetActive(bool value);

    /// Destroys the object and all below it once this frame's steps are done.
    void Destroy();
    void DestroyNow();
    /// Lets the object's topmost ancestor survive scene loads.
    void KeepAcrossScenes();

    /// Null at the top of the scene.
    SceneObject* parent() const { return holder && holder->holder ? holder : nullptr; }
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    int childCount() const { return int(childList.size()); }
    SceneObject& child(int index) const { return *childList.at(index); }
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<SceneObject*> children() const;
    /// True of the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    /// A child by name, or a descendant by a path of names joined with "/". Finds inactive objects too.
    SceneObject* FindChild(std::string_view path) const;
    /// The object itself, then all below it, depth first.
    std::vector<SceneObject*> Descendants(bool includeInactive = false) const;
    /// The names from the top of the scene down to here, joined with "/".
    std::string path() const;

    /// On an active object the creation step runs inside the call, and can already find the component by type.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&MakeComponent<T>));
    }
    Component& AddComponent(ComponentFactory factory);

    /// In these searches `T` may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : componentList)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : componentList)
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        return matches;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* at = this; at; at = at->parent())
            if (T* match = includeInactive || at->active ? at->GetComponent<T>() : nullptr) return match;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        for (const SceneObject* at : Descendants(includeInactive))
            if (T* match = at->GetComponent<T>()) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (const SceneObject* at : Descendants(includeInactive))
            for (T* match : at->GetComponents<T>()) matches.push_back(match);
        return matches;
    }

    /// Calls `notice(handler)` for each component that implements `Handler`, enabled or not, while the object is
    /// active.
    template <class Handler, class Notice>
    void Notify(Notice notice) const {
        for (Component* component : GetComponents<Component>())
            if (auto* handler = active && component->alive() ? dynamic_cast<Handler*>(component) : nullptr)
                Log::Guard([&] { notice(*handler); });
    }

private:
    friend class Component;
    friend class TemplateBuilder;
    friend class World;

    SceneObject() = default;
    void InvalidateChildren() override;
    /// A child that stays inactive until `RefreshActivity`.
    SceneObject& AddDormantChild(std::string childName);
    void Adopt(std::unique_ptr<SceneObject> object, bool keepWorldPlacement);
    std::unique_ptr<SceneObject> Detach();
    void Release(Component& component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void CollectDescendants(bool includeInactive, std::vector<SceneObject*>& found) const;
    /// Copies the tree and its components, but not their fields, noting each (original, copy).
    SceneObject& CopyShapeUnder(SceneObject& parent, std::vector<std::pair<Object*, Object*>>& copies) const;

    /// The parent, or one of the two hidden roots: the scene's and the templates'.
    SceneObject* holder = nullptr;
    std::vector<std::unique_ptr<SceneObject>> childList;
    std::vector<std::unique_ptr<Component>> componentList;
    bool switchedOn = true;
    bool active = false;
    bool destroying = false;
    bool keptAcrossScenes = false;
};

} // namespace Engine

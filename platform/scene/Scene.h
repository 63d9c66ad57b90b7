#pragma once

#include <string>
#include <vector>

#include "platform/base/CallbackList.h"
#include "platform/scene/SceneObject.h"

/// The running scene: loading the next one, and searches among its objects.
namespace Engine::Scene {

/// Replaces the scene with "scenes/<name>.json" before the next frame. Objects kept across scenes stay.
/// A scene that cannot be read is logged, and the present one goes on.
void Load(std::string name);
bool Exists(const std::string& name);
/// True from `Load` until the scene is there.
bool isLoading();
/// Empty before the first load.
const std::string& name();
/// Runs after the creation steps of a new scene, before its first frame.
CallbackList<>& onLoaded();

/// Every object, depth first.
std::vector<SceneObject*> Objects(bool includeInactive = false);
/// An active object by name, or by the last names of its path joined with "/".
SceneObject* Find(std::string_view path);
std::vector<SceneObject*> FindWithTag(std::string_view tag);

/// The components of that type on active objects.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> matches;
    for (const SceneObject* object : Objects(includeInactive))
        for (T* match : object->GetComponents<T>()) matches.push_back(match);
    return matches;
}

template <class T>
T* FindFirst(bool includeInactive = false) {
    for (const SceneObject* object : Objects(includeInactive))
        if (T* match = object->GetComponent<T>()) return match;
    return nullptr;
}

/// For the frame loop alone.
void FinishLoading();

} // namespace Engine::Scene

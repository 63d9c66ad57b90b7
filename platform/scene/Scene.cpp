/*
 * Holds the current scene's name and at most one pending load. Load just notes the name; the frame
 * loop calls FinishLoading at the start of a frame, which tears down the old objects and copies in
 * the new ones. Searches walk the tree below the world's scene root.
 */
#include "platform/scene/Scene.h"

#include <optional>

#include "platform/assets/Assets.h"
#include "platform/assets/Templates.h"
#include "platform/scene/World.h"

namespace Engine::Scene {
namespace {

std::string currentScene;
std::optional<std::string> nextScene;

void Replace(const std::string& sceneName) {
    // Fetched before anything is destroyed, so a failure here leaves the present scene whole.
    const SceneObject& authored = Templates::GetScene(sceneName);
    World::instance().DestroyScene(false);
    // Set between teardown and waking: closing steps still read the old name, creation steps the
    // new one.
    currentScene = sceneName;

    // Copied as one object, so that references between its top-level objects hold; they then wake together.
    SceneObject& copy =
        SceneObject::Instantiate(authored, nullptr, [](SceneObject& object) { object.SetActive(false); });
    World::instance().Unwrap(copy);
    onLoaded().Invoke();
}

} // namespace

void Load(std::string name) {
    // A second Load before the next frame replaces the first.
    nextScene = std::move(name);
}

bool Exists(const std::string& name) {
    return Assets::Find("scenes/" + name + ".json").has_value();
}

bool isLoading() {
    return nextScene.has_value();
}

const std::string& name() {
    return currentScene;
}

CallbackList<>& onLoaded() {
    static CallbackList<> list;
    return list;
}

std::vector<SceneObject*> Objects(bool includeInactive) {
    std::vector<SceneObject*> objects = World::instance().sceneRoot().Descendants(includeInactive);
    // The root lists itself first and is not part of the scene. It has to be active, or the list
    // without inactive objects would be empty here.
    objects.erase(objects.begin());
    return objects;
}

SceneObject* Find(std::string_view path) {
    for (const SceneObject* parent : World::instance().sceneRoot().Descendants())
        if (SceneObject* found = parent->FindChild(path); found && found->activeInHierarchy()) return found;
    return nullptr;
}

std::vector<SceneObject*> FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> objects = Objects();
    std::erase_if(objects, [tag](const SceneObject* object) { return object->tag != tag; });
    return objects;
}

void FinishLoading() {
    // The request is cleared before the work, so a Load called from a creation step or `onLoaded`
    // stays pending for the next frame.
    if (const auto sceneName = std::exchange(nextScene, std::nullopt)) Log::Guard([&] { Replace(*sceneName); });
}

} // namespace Engine::Scene

#pragma once

#include <mutex>
#include <string>

#include "platform/base/TypeName.h"
#include "platform/scene/Scene.h"

namespace Tavrin {

/// How a scene singleton comes to be when the scene has none.
enum class SingletonOrigin { KeptObject, SceneObject, Template };

namespace Detail {

void ReportRivalSingletons(SingletonOrigin origin);
/// A live copy of the template, kept across scenes. Throws `Engine::AssetError` when there is none.
Engine::SceneObject& InstantiateSingleton(const std::string& typeName);

} // namespace Detail

/// A manager of which there is one, reached through `T::instance()`. Derive from it through one of the names below.
///
/// A manager placed in a scene is found on first use, and lives and dies with that scene. Without one, the first use
/// makes it. Its creation step may already read `instance()`.
template <class T, SingletonOrigin ORIGIN>
class SceneSingleton : public Engine::Component {
public:
    static T& instance() {
        if (!cached) {
            const std::lock_guard lock(syncRoot);
            FindOrCreate();
        }
        return *cached;
    }

    /// Never searches or creates, so it is the test to use in a teardown.
    static bool IsExistInstance() { return bool(cached); }

private:
    static void FindOrCreate() {
        const std::vector<T*> found = Engine::Scene::FindAll<T>();
        if (found.size() > 1) Detail::ReportRivalSingletons(ORIGIN);
        cached = found.empty() ? nullptr : found.front();

        const std::string name = Engine::ShortTypeName(typeid(T));
        if (!cached && ORIGIN == SingletonOrigin::Template)
            cached = Detail::InstantiateSingleton(name).template GetComponent<T>();
        if (cached) return;

        Engine::SceneObject& object = Engine::SceneObject::Create("_" + name);
        if (ORIGIN != SingletonOrigin::SceneObject) object.KeepAcrossScenes();
        cached = object.AddComponent<T>();
    }

    static inline std::recursive_mutex syncRoot;
    static inline Engine::Ref<T> cached;
};

/// Made on an object named "_" plus its type, which survives scene loads.
template <class T>
using SingletonMB = SceneSingleton<T, SingletonOrigin::KeptObject>;

/// Made on an object that goes with the scene.
template <class T>
using SingletonMB2 = SceneSingleton<T, SingletonOrigin::SceneObject>;

/// Made from the template named after its type, and kept across scene loads.
template <class T>
using SingletonMBR = SceneSingleton<T, SingletonOrigin::Template>;

} // namespace Tavrin

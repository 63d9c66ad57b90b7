#pragma once

#include <deque>
#include <vector>

#include "framework/runtime/singletons/SingletonMB.h"
#include "platform/base/Enum.h"

namespace Tavrin {

/// Reuses copies of scene objects: a recycled copy waits, inactive, under the pool's object until it is spawned again.
/// A template without a pool still spawns, but its copies are not tracked.
class ObjectPool : public SingletonMB<ObjectPool> {
public:
    using SceneObject = Engine::SceneObject;
    using Objects = std::vector<SceneObject*>;

    enum class StartupPoolMode { WhenCreated, BeforeFirstUpdate, CallManually };

    struct StartupPool {
        int size = 0;
        /// Authored as "template".
        Engine::Ref<SceneObject> original;

        void Describe(Engine::Fields& fields);
    };

    StartupPoolMode startupPoolMode = StartupPoolMode::WhenCreated;
    std::vector<StartupPool> startupPools;

    void Describe(Engine::Fields& fields) override;

    /// Makes the authored pools, once.
    static void CreateStartupPools();
    /// Does nothing for a template that has a pool.
    static void CreatePool(SceneObject& original, int initialPoolSize = 0);
    /// Also has the waiting copies read their sounds.
    static void CreatePool_Sound(SceneObject& original, int initialPoolSize);
    /// Destroys the pool with its waiting and spawned copies: at once with `unloadTemplate`, else after this frame.
    static void ClearPool(SceneObject& original, bool unloadTemplate = false);
    /// Destroys every pool, but leaves the spawned copies alone.
    static void AllClear();

    /// The placement is local to `parent`.
    static SceneObject& Spawn(SceneObject& original, SceneObject* parent = nullptr, Engine::Vec3 position = {},
                              Engine::Quat rotation = {1, 0, 0, 0});
    static SceneObject& Spawn(SceneObject& original, SceneObject* parent, Engine::Vec3 position,
                              Engine::Vec3 eulerAngles);
    static SceneObject& Spawn(SceneObject& original, Engine::Vec3 position, Engine::Quat rotation = {1, 0, 0, 0});
    static SceneObject& Spawn(SceneObject& original, Engine::Vec3 position, Engine::Vec3 eulerAngles);

    /// An object that no pool handed out is only deactivated.
    static void Recycle(SceneObject& obj);
    /// Does nothing when the template has no pool, or when the object is waiting already.
    static void Recycle(SceneObject& obj, SceneObject& original);
    static void RecycleAll(SceneObject& original);
    static void RecycleAll();

    /// Asking never makes the pool's object. A copy that somebody destroyed counts until the pool next comes across it.
    static bool IsSpawned(const SceneObject& obj);
    static int CountPooled(const SceneObject& original);
    static int CountAllPooled();
    static int CountSpawned(const SceneObject& original);
    static int CountAllSpawned();

    static Objects GetPooled(const SceneObject& original);
    static Objects GetSpawned(const SceneObject& original);
    static Objects& GetPooled(const SceneObject& original, Objects& list, bool appendList = false);
    static Objects& GetSpawned(const SceneObject& original, Objects& list, bool appendList = false);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    struct Copy {
        Engine::Ref<SceneObject> object;
        Engine::Ref<SceneObject> original;
    };
    using Copies = std::deque<Copy>;

    /// The copies of `original` in one of the two lists, or all of them for null. A snapshot, because activating and
    /// deactivating a copy runs code that may use the pool.
    static Copies Select(Copies ObjectPool::*list, const SceneObject* original);
    static Objects& Collect(const Copies& copies, Objects& list, bool appendList);
    static void RecycleSpawned(const SceneObject* original);
    static bool HasPool(SceneObject& original);
    SceneObject* TakeWaiting(const SceneObject& original);

    bool startupPoolsCreated = false;
    /// The templates that have a pool.
    std::vector<Engine::Ref<SceneObject>> originals;
    Copies pooledObjects, spawnedObjects;
};

ENGINE_ENUM(ObjectPool::StartupPoolMode, WhenCreated, BeforeFirstUpdate, CallManually)

} // namespace Tavrin

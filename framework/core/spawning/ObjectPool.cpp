/*
 * Moves copies of templates between two lists on the singleton: `pooledObjects` for those waiting
 * and `spawnedObjects` for those handed out. `Spawn` takes a waiting copy or instantiates a new
 * one, and `Recycle` puts it back. Both consult `originals`, so a template needs `CreatePool`
 * before its copies are tracked. Copies may be destroyed elsewhere, which leaves entries with an
 * empty ref; the code tests for these and drops them in passing.
 */
#include "framework/core/spawning/ObjectPool.h"

#include <algorithm>
#include <utility>

#include "platform/assets/Fields.h"
#include "platform/assets/Preloadable.h"

namespace Tavrin {

using Engine::Quat;
using Engine::SceneObject;
using Engine::Vec3;

namespace {

/// A test for a list entry that holds `obj`.
auto Holding(const SceneObject& obj) {
    // The test keeps a reference to `obj`, so it must not outlive the object.
    return [&obj](const auto& copy) { return copy.object.get() == &obj; };
}

} // namespace

void ObjectPool::StartupPool::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, size);
    fields.Add("template", original);
}

void ObjectPool::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, startupPoolMode, startupPools);
    // A scene that makes its pools by hand, or empties them between rounds, does so from a callback list or a clip.
    fields.AddAction("CreateStartupPools", {this, [] { CreateStartupPools(); }});
    fields.AddAction("RecycleAll", {this, [] { RecycleAll(); }});
    fields.AddAction("AllClear", {this, [] { AllClear(); }});
}

void ObjectPool::OnCreate() {
    if (startupPoolMode == StartupPoolMode::WhenCreated) CreateStartupPools();
}

void ObjectPool::OnFirstFrame() {
    if (startupPoolMode == StartupPoolMode::BeforeFirstUpdate) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
    // The flag is set before the loop, so a call made while the pools are being filled returns at
    // once. `AllClear` does not reset it, so the authored pools are not made a second time.
    if (std::exchange(instance().startupPoolsCreated, true)) return;
    for (const StartupPool& pool : instance().startupPools)
        if (pool.original) CreatePool(*pool.original, pool.size);
}

void ObjectPool::CreatePool(SceneObject& original, int initialPoolSize) {
    if (!original.alive() || HasPool(original)) return;
    // The template is listed before the pool is filled, because `Recycle` ignores a template that
    // `HasPool` does not find. A size of 0 still makes a pool, whose later copies are tracked.
    instance().originals.push_back(original);
    for (int i = 0; i < initialPoolSize; ++i)
        Recycle(SceneObject::Instantiate(original, &instance().object()), original);
}

void ObjectPool::CreatePool_Sound(SceneObject& original, int initialPoolSize) {
    CreatePool(original, initialPoolSize);
    // Runs over all the waiting copies, so calling this for a template that already has a pool
    // still preloads them, although `CreatePool` then adds none.
    for (SceneObject* copy : GetPooled(original))
        if (auto* sound = copy->GetComponent<Engine::Preloadable>()) sound->Preload();
}

void ObjectPool::ClearPool(SceneObject& original, bool unloadTemplate) {
    // Spawned copies must come back while the pool still exists, since `Recycle` needs it. The
    // snapshot below then covers them as well as the copies that were already waiting.
    RecycleAll(original);
    const Objects waiting = GetPooled(original);
    std::erase(instance().originals, Engine::Ref(original));
    std::erase_if(instance().pooledObjects, [&](const Copy& copy) { return copy.original == original; });
    // The entries are gone by now, so code that runs during destruction cannot be handed one of
    // these copies; the pointers come from the snapshot.
    for (SceneObject* copy : waiting) unloadTemplate ? copy->DestroyNow() : copy->Destroy();
}

void ObjectPool::AllClear() {
    if (!IsExistInstance()) return;
    instance().originals.clear();
    // The list is emptied before the first copy is destroyed, so code run by the destruction finds
    // nothing waiting.
    for (const Copy& copy : std::exchange(instance().pooledObjects, {}))
        if (copy.object) copy.object->Destroy();
}

SceneObject& ObjectPool::Spawn(SceneObject& original, SceneObject* parent, Vec3 position, Quat rotation) {
    // The copy is listed before it wakes, so that its own steps may recycle it.
    const auto place = [&](SceneObject& copy) {
        copy.SetLocalPosition(position);
        copy.SetLocalRotation(rotation);
        // Without a pool the copy goes unlisted, and `Recycle(obj)` will then only deactivate it.
        if (HasPool(original)) instance().spawnedObjects.push_back({copy, original});
    };
    SceneObject* copy = instance().TakeWaiting(original);
    if (!copy) return SceneObject::Instantiate(original, parent, place);
    // The parent is set before the placement, which is local to it. Activation comes last, so the
    // copy's own code finds it placed and listed.
    copy->SetParent(parent, false);
    place(*copy);
    copy->SetActive(true);
    return *copy;
}

SceneObject& ObjectPool::Spawn(SceneObject& original, SceneObject* parent, Vec3 position, Vec3 eulerAngles) {
    return Spawn(original, parent, position, Engine::FromEuler(eulerAngles));
}

SceneObject& ObjectPool::Spawn(SceneObject& original, Vec3 position, Quat rotation) {
    return Spawn(original, nullptr, position, rotation);
}

SceneObject& ObjectPool::Spawn(SceneObject& original, Vec3 position, Vec3 eulerAngles) {
    return Spawn(original, nullptr, position, eulerAngles);
}

void ObjectPool::Recycle(SceneObject& obj) {
    // Stays null for an object that is not listed as spawned, and also for a listed copy whose
    // template no longer exists. Both are only deactivated.
    SceneObject* original = nullptr;
    if (IsSpawned(obj)) original = std::ranges::find_if(instance().spawnedObjects, Holding(obj))->original.get();
    if (original)
        Recycle(obj, *original);
    else
        obj.SetActive(false);
}

void ObjectPool::Recycle(SceneObject& obj, SceneObject& original) {
    ObjectPool& pool = instance();
    // Listing a waiting copy twice would let two calls of `Spawn` hand out the same object.
    if (!obj.alive() || !HasPool(original) || std::ranges::any_of(pool.pooledObjects, Holding(obj))) return;
    // Finds nothing for a copy fresh from `CreatePool`, which was never spawned.
    std::erase_if(pool.spawnedObjects, Holding(obj));
    pool.pooledObjects.push_back({obj, original});
    obj.SetParent(&pool.object(), false);
    // Deactivation follows the list changes because it can run code that uses the pool: a nested
    // `Recycle` of this copy finds it waiting and returns.
    obj.SetActive(false);
}

void ObjectPool::RecycleAll(SceneObject& original) {
    RecycleSpawned(&original);
}

void ObjectPool::RecycleAll() {
    RecycleSpawned(nullptr);
}

bool ObjectPool::IsSpawned(const SceneObject& obj) {
    return IsExistInstance() && std::ranges::any_of(instance().spawnedObjects, Holding(obj));
}

int ObjectPool::CountPooled(const SceneObject& original) {
    return int(Select(&ObjectPool::pooledObjects, &original).size());
}

int ObjectPool::CountAllPooled() {
    return int(Select(&ObjectPool::pooledObjects, nullptr).size());
}

int ObjectPool::CountSpawned(const SceneObject& original) {
    return int(Select(&ObjectPool::spawnedObjects, &original).size());
}

int ObjectPool::CountAllSpawned() {
    return int(Select(&ObjectPool::spawnedObjects, nullptr).size());
}

ObjectPool::Objects ObjectPool::GetPooled(const SceneObject& original) {
    Objects list;
    return GetPooled(original, list);
}

ObjectPool::Objects ObjectPool::GetSpawned(const SceneObject& original) {
    Objects list;
    return GetSpawned(original, list);
}

ObjectPool::Objects& ObjectPool::GetPooled(const SceneObject& original, Objects& list, bool appendList) {
    // Dead copies are left out here but still counted by `CountPooled`, so the list can be shorter
    // than that count.
    return Collect(Select(&ObjectPool::pooledObjects, &original), list, appendList);
}

ObjectPool::Objects& ObjectPool::GetSpawned(const SceneObject& original, Objects& list, bool appendList) {
    return Collect(Select(&ObjectPool::spawnedObjects, &original), list, appendList);
}

ObjectPool::Copies ObjectPool::Select(Copies ObjectPool::*list, const SceneObject* original) {
    Copies selected;
    if (!IsExistInstance()) return selected;
    for (const Copy& copy : instance().*list)
        if (!original || copy.original.get() == original) selected.push_back(copy);
    return selected;
}

ObjectPool::Objects& ObjectPool::Collect(const Copies& copies, Objects& list, bool appendList) {
    if (!appendList) list.clear();
    for (const Copy& copy : copies)
        if (copy.object) list.push_back(copy.object.get());
    return list;
}

void ObjectPool::RecycleSpawned(const SceneObject* original) {
    // Walks a snapshot, since `Recycle` erases from `spawnedObjects`. Each ref is tested only when
    // its turn comes, as recycling one copy may destroy another.
    for (const Copy& copy : Select(&ObjectPool::spawnedObjects, original))
        if (copy.object) Recycle(*copy.object);
    // `Recycle` removed the live copies it took back; this drops entries of destroyed ones,
    // whichever template they came from.
    std::erase_if(instance().spawnedObjects, [](const Copy& copy) { return !copy.object; });
}

bool ObjectPool::HasPool(SceneObject& original) {
    return std::ranges::count(instance().originals, Engine::Ref(original)) > 0;
}

SceneObject* ObjectPool::TakeWaiting(const SceneObject& original) {
    // Dead entries go first, so that the one found below holds a live object.
    std::erase_if(pooledObjects, [](const Copy& copy) { return !copy.object; });
    // `Recycle` appends and this takes the first match, so the copy that has waited longest is
    // reused first: after recycling A, then B, the next spawn gets A.
    const auto first =
        std::ranges::find(pooledObjects, &original, [](const Copy& copy) { return copy.original.get(); });
    if (first == pooledObjects.end()) return nullptr;
    // The pointer is read before `erase`, which invalidates `first`.
    SceneObject* copy = first->object.get();
    pooledObjects.erase(first);
    return copy;
}

} // namespace Tavrin

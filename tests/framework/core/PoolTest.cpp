/*
 * Checks two families of pools: plain ones that hand out shared pointers, and the scene pool that
 * copies template objects. The plain tests record callbacks as text, so the order of events is
 * compared and not just the counts. The scene tests follow copies from waiting to spawned and
 * back, through the static calls, through pools authored in a template and through named actions.
 * The scene pool keeps its state behind static calls, which is why some tests clear it before they
 * count.
 */
#include <gtest/gtest.h>

#include "framework/core/CoreTypes.h"
#include "framework/core/pool/LinkedPool.h"
#include "framework/core/pool/SharedPools.h"
#include "framework/core/spawning/ObjectPoolExtensions.h"
#include "framework/core/spawning/ObjectPoolInstance.h"
#include "platform/assets/Preloadable.h"
#include "platform/assets/Templates.h"
#include "tests/support/Frames.h"

using namespace Tavrin;
using namespace Engine;

namespace {

struct Spark : Component, Preloadable {
    void Preload() override { preloaded = true; }
    bool preloaded = false;
};

// The original is itself an object in the scene, and the pools are looked up by it, so two calls
// give two separate pools even though the names match.
SceneObject& SparkTemplate() {
    SceneObject& original = SceneObject::Create("spark");
    original.AddComponent<Spark>();
    return original;
}

} // namespace

TEST(PlainPools, HandOutTheLastReleasedAndDropBeyondTheLimit) {
    int made = 0;
    std::string events;
    const auto create = [&] { return std::make_shared<int>(++made); };
    // The kind is captured by value because the parameter is gone once note returns, while events
    // must be the one shared string.
    const auto note = [&](char kind) { return [&events, kind](int& n) { events += kind + std::to_string(n); }; };
    Pool::ObjectPool<int> stack(create, note('g'), note('r'), note('d'), true, 10, 2);
    Pool::LinkedPool<int> linked(create, note('g'), note('r'), note('d'), true, 2);

    for (Pool::IObjectPool<int>* pool : std::initializer_list<Pool::IObjectPool<int>*>{&stack, &linked}) {
        // Both pools draw numbers from the same counter, so it restarts to let one expected text
        // serve for both.
        made = 0;
        events.clear();
        const std::vector objects{pool->Get(), pool->Get(), pool->Get()};
        for (const auto& object : objects) pool->Release(object);
        // Object 1 is already waiting. The release is refused before the callback runs, so no
        // second r1 shows up in the events.
        EXPECT_THROW(pool->Release(objects[0]), std::logic_error);
        EXPECT_EQ(stack.CountActive(), pool == &stack ? 1 : 0);
        pool->Release(pool->Get());
        pool->Clear();
        // With a limit of 2, the third release gives r3 and at once d3. The next Get takes 2, the
        // last one kept, and Clear then destroys from the newest down: d2, d1.
        EXPECT_EQ(events, "g1g2g3r1r2r3d3g2r2d2d1");
    }
    EXPECT_THROW(Pool::ObjectPool<int>(nullptr), std::invalid_argument);
    EXPECT_THROW(Pool::LinkedPool<int>(create, {}, {}, {}, true, 0), std::invalid_argument);
}

TEST(PlainPools, AHandleReturnsItsListOnceAndEmptied) {
    std::shared_ptr<std::vector<int>> list;
    {
        const auto handle = Pool::ListPool<int>::Get(list);
        list->push_back(1);
    }
    EXPECT_TRUE(list->empty());
    const auto first = list;
    // Dispose hands the list back and the handle's destructor then runs as well. Were it returned
    // twice, both of the following Gets would give the same list.
    Pool::ListPool<int>::Get(list).Dispose();
    EXPECT_EQ(Pool::ListPool<int>::Get(), first);
    EXPECT_NE(Pool::ListPool<int>::Get(), first);

    const auto number = Pool::UnsafeGenericPool<int>::Get();
    Pool::UnsafeGenericPool<int>::Release(number);
    EXPECT_NO_THROW(Pool::UnsafeGenericPool<int>::Release(number));
}

TEST(ScenePool, ReusesWaitingCopiesBeforeMakingNewOnes) {
    SceneObject &original = SparkTemplate(), &parent = SceneObject::Create("parent");
    parent.SetPosition({10, 0, 0});
    ObjectPoolExtensions::CreatePool_Sound(original, 2);
    // Destroying one of the two waiting copies leaves a dead entry, which Spawn has to pass over
    // to find the living one.
    ObjectPool::GetPooled(original)[0]->DestroyNow();

    ObjectPoolInstance<Spark> sparks(original);
    const Spark* reused = sparks.Spawn(&parent, Vec3(1, 2, 0));
    EXPECT_TRUE(reused->preloaded && reused->isActiveAndEnabled());
    EXPECT_EQ(reused->object().position(), Vec3(11, 2, 0));
    const Spark* fresh = sparks.Spawn(Vec3(), Vec3(0, 0, 90));
    // Preload runs on copies made along with the pool. This one was made during Spawn because none
    // was left waiting, so it was not preloaded.
    EXPECT_FALSE(fresh->preloaded);
    EXPECT_EQ(fresh->object().name, "spark");
    EXPECT_EQ(ObjectPool::CountSpawned(original), 2);

    ObjectPool::RecycleAll();
    EXPECT_EQ(ObjectPool::CountPooled(original), 2);
    EXPECT_EQ(ObjectPool::CountAllSpawned(), 0);
    EXPECT_FALSE(reused->isActiveAndEnabled());
    // Recycled copies leave the parent they were spawned under, so destroying that parent later
    // does not take them along.
    EXPECT_EQ(parent.childCount(), 0);
}

TEST(ScenePool, RecyclingTwicePoolsOnce) {
    SceneObject& original = SparkTemplate();
    ObjectPool::CreatePool(original);
    SceneObject& copy = ObjectPool::Spawn(original);
    ObjectPool::Recycle(copy);
    ObjectPool::Recycle(copy);
    ObjectPool::Recycle(copy, original);
    EXPECT_EQ(&ObjectPool::Spawn(original), &copy);
    // Three recycles left one entry: the first spawn took it, so this one must be a new copy.
    EXPECT_NE(&ObjectPool::Spawn(original), &copy);
}

TEST(ScenePool, ACopyWithoutAPoolIsOnlyDeactivated) {
    SceneObject& original = SparkTemplate();
    SceneObject& copy = ObjectPool::Spawn(original);
    EXPECT_FALSE(ObjectPool::IsSpawned(copy));
    ObjectPool::Recycle(copy, original);
    // Naming an original that has no pool leaves the copy untouched, whereas the call without one
    // switches it off.
    EXPECT_TRUE(copy.activeSelf());
    ObjectPool::Recycle(copy);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
}

TEST(ScenePool, ClearingOnePoolTakesItsSpawnedCopiesButClearingAllDoesNot) {
    ObjectPool::AllClear();
    EXPECT_FALSE(ObjectPool::IsExistInstance());
    SceneObject &first = SparkTemplate(), &second = SparkTemplate();
    ObjectPool::CreatePool(first, 2);
    ObjectPool::CreatePool(second, 2);
    const Ref<SceneObject> ofFirst = ObjectPool::Spawn(first), ofSecond = ObjectPool::Spawn(second);

    ObjectPool::ClearPool(first, true);
    EXPECT_FALSE(ofFirst);
    // Each pool made two copies and spawned one. The first pool is gone, so the one waiting copy
    // of the second remains.
    EXPECT_EQ(ObjectPool::CountAllPooled(), 1);
    ObjectPool::AllClear();
    Frames::Run();
    EXPECT_TRUE(ofSecond);
    EXPECT_EQ(ObjectPool::instance().object().childCount(), 0);
}

TEST(ScenePool, MakesItsAuthoredPoolsOnceAtTheAuthoredMoment) {
    // The types must be registered before the template is parsed, or its ObjectPool entry has
    // nothing to map to.
    RegisterCoreTypes();
    SceneObject::Instantiate(Templates::Parse(R"({"children": [{"name": "spark"}], "ObjectPool": {
        "startupPoolMode": "BeforeFirstUpdate", "startupPools": [{"size": 3, "template": "spark"}]}})"));
    EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
    Frames::Run();
    EXPECT_EQ(ObjectPool::CountAllPooled(), 3);
    ObjectPool::AllClear();
    // The authored pools were already made in the first frame, so asking again adds nothing, even
    // after a clear.
    ObjectPool::CreateStartupPools();
    EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
}

TEST(ScenePool, ATemplateMakesAndEmptiesItsPoolsThroughItsActions) {
    RegisterCoreTypes();
    SceneObject& scene = SceneObject::Instantiate(Templates::Parse(R"({"children": [{"name": "spark"}], "ObjectPool": {
        "startupPoolMode": "CallManually", "startupPools": [{"size": 2, "template": "spark"}]}})"));
    Frames::Run();
    EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
    ObjectPool& pool = *scene.GetComponent<ObjectPool>();
    ASSERT_TRUE(pool.RunAction("CreateStartupPools"));
    EXPECT_EQ(ObjectPool::CountAllPooled(), 2);
    SceneObject& spark = *scene.FindChild("spark");
    ObjectPool::Spawn(spark);
    ASSERT_TRUE(pool.RunAction("RecycleAll"));
    EXPECT_EQ(ObjectPool::CountAllSpawned(), 0);
    ASSERT_TRUE(pool.RunAction("AllClear"));
    EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
}

/*
 * Checks the singleton bases: when an instance is made, where its values come from and whether it
 * survives a scene change. Small types derive from each base, and the tests fetch them through
 * instance() before and after loading an empty scene. The tests need to start without leftover
 * instances, since Tuning must answer 3 in one and 9 in another.
 */
#include <gtest/gtest.h>

#include "framework/runtime/singletons/SingletonClass.h"
#include "framework/runtime/singletons/SingletonMB.h"
#include "framework/runtime/singletons/SingletonSO.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Fields.h"
#include "platform/assets/Types.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace Tavrin;

namespace {

// Asks for the instance from inside its own creation hook, which has to give this object and not
// start making a second one.
struct Keeper : SingletonMB<Keeper> {
    void OnCreate() override { seenWhileCreating = &instance(); }
    Keeper* seenWhileCreating = nullptr;
};

struct Guest : SingletonMB2<Guest> {};

struct Authored : SingletonMBR<Authored> {
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, level); }
    int level = 0;
};

struct Tuning : SingletonSO<Tuning> {
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, speed); }
    int speed = 3;
};

struct Plain : SingletonClass<Plain> {};

// Runs a frame after asking for the scene, so callers see the state after the change.
void LoadEmptyScene() {
    const AssetOverlay assets({{"scenes/Empty.json", "{}"}});
    Scene::Load("Empty");
    Frames::Run();
}

} // namespace

TEST(Singleton, IsMadeOnFirstUseAndKeptAcrossScenesUnlessItIsAGuest) {
    EXPECT_FALSE(Keeper::IsExistInstance());
    const Ref<Keeper> keeper = Keeper::instance();
    const Ref<Guest> guest = Guest::instance();
    EXPECT_EQ(keeper->object().name, "_Keeper");
    EXPECT_EQ(keeper->seenWhileCreating, keeper.get());

    LoadEmptyScene();
    EXPECT_EQ(&Keeper::instance(), keeper.get());
    EXPECT_FALSE(guest);
    EXPECT_FALSE(Guest::IsExistInstance());
    EXPECT_EQ(Guest::instance().object().name, "_Guest");
    EXPECT_EQ(&Plain::instance(), &Plain::instance());
}

// A Keeper made on demand outlives its scene, but one placed by hand does not. The next use
// therefore makes a new one, recognised by its "_Keeper" name.
TEST(Singleton, OnePlacedInTheSceneIsUsedAndDiesWithIt) {
    const Keeper& placed = SceneObject::Create("placed").AddComponent<Keeper>();
    EXPECT_EQ(&Keeper::instance(), &placed);
    LoadEmptyScene();
    EXPECT_EQ(Keeper::instance().object().name, "_Keeper");
}

TEST(Singleton, RivalsAreReportedOnce) {
    SceneObject::Create("a").AddComponent<Guest>();
    SceneObject::Create("b").AddComponent<Guest>();
    const LogCapture log;
    // Two uses with two rivals present give the same instance and a single log line, and neither
    // rival is destroyed.
    EXPECT_EQ(&Guest::instance(), &Guest::instance());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("[SingletonMB2] Something went really wrong  - "));
    EXPECT_EQ(Scene::FindAll<Guest>().size(), 2u);
}

TEST(Singleton, ComesFromItsTemplate) {
    Types::Register<Authored>();
    // Without a template the first use throws. That failure is not remembered: once the file
    // exists, the next use succeeds.
    EXPECT_THROW(Authored::instance(), AssetError);
    const AssetOverlay assets({{"templates/Authored.json", R"({"Authored": {"level": 7}})"}});
    EXPECT_EQ(Authored::instance().level, 7);
    LoadEmptyScene();
    EXPECT_TRUE(Authored::IsExistInstance());
}

TEST(SettingsSingleton, KeepsItsDefaultsWithoutAFile) {
    EXPECT_EQ(Tuning::instance().speed, 3);
}

TEST(SettingsSingleton, OnlyTheFirstUseChoosesTheFolder) {
    const AssetOverlay assets(
        {{"settings/Tuning.json", R"({"speed": 4})"}, {"settings/hard/Tuning.json", R"({"speed": 9})"}});
    EXPECT_EQ(Tuning::GetInstance("hard").speed, 9);
    // The instance already exists, so the file in the plain folder, with speed 4, is not
    // consulted.
    EXPECT_EQ(Tuning::instance().speed, 9);
}

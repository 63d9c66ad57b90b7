/*
 * Checks how templates are placed, looked up and loaded, including what is logged when loading
 * fails.
 */
#include <gtest/gtest.h>

#include "framework/ui/providers/TemplateUtil.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace Tavrin;

TEST(TemplateUtil, ACopyKeepsItsPlacementInTheWorldUnderAnyParent) {
    const AssetOverlay assets({{"templates/Props/Rock.json", R"({"name": "other", "scale": 3})"}});
    SceneObject& parent = TemplateUtil::CreateEmpty("parent", nullptr, {5, 5, 0}, {0, 0, 90});
    parent.SetLocalScale(Vec3(2));
    const SceneObject& rock = TemplateUtil::Instantiate("Props/Rock", &parent, {1, 2, 0}, {0, 0, 30});
    EXPECT_EQ(rock.path(), "parent/Rock");
    // The arguments are world values, so the parent's scale of 2 and turn of 90 degrees are
    // cancelled out: a world scale of 3 takes a local 1.5, and 30 degrees a local -60.
    EXPECT_NEAR(glm::distance(rock.position(), Vec3(1, 2, 0)), 0, 1e-4);
    EXPECT_NEAR(rock.eulerAngles().z, 30, 1e-3);
    EXPECT_NEAR(rock.worldScale().x, 3, 1e-4);

    EXPECT_EQ(&TemplateUtil::GetOrCreateTransform("parent/Rock"), &rock);
    // A path that leads nowhere yields a new object at the top level, named after its last part,
    // even though parent exists.
    EXPECT_EQ(TemplateUtil::GetOrCreateTransform("parent/Tree").path(), "Tree");
}

TEST(TemplateUtil, LoadLogsWhatIsMissingOrFaultyAndNeverThrows) {
    const AssetOverlay assets({{"templates/Broken.json", "{"}});
    const std::pair<std::string, std::string> cases[] = {{"", "Load:: res="},
                                                         {"Nowhere", "Load:: not loaded, res=Nowhere"},
                                                         {"Broken", "Load:: not loaded, res=Broken"}};
    for (const auto& [path, line] : cases) {
        const LogCapture log;
        EXPECT_FALSE(TemplateUtil::Load<SceneObject>(path));
        EXPECT_TRUE(log.Contains("[TAVRIN::TemplateUtil] " + line)) << path;
    }
}

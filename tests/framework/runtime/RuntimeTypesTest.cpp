/*
 * Checks that the runtime components can be created from a template and work once they are in the
 * scene. Registration makes the type names known, the template builds a small tree, and the checks
 * read the authored fields back. Then a ball enters and leaves a trigger, and a counter shows that
 * the proxy ran the actions named in the template.
 */
#include <gtest/gtest.h>

#include "framework/runtime/RuntimeTypes.h"
#include "framework/runtime/diagnostics/MemoryProfiler.h"
#include "framework/runtime/objects/ColliderEventProxy.h"
#include "framework/runtime/objects/TransformExtension.h"
#include "framework/runtime/reactive/ObservableUIEventTrigger.h"
#include "framework/runtime/reactive/ObservableUIInputTrigger.h"
#include "framework/runtime/tasks/TaskManager.h"
#include "platform/assets/Templates.h"
#include "platform/assets/Types.h"
#include "platform/physics/PhysicsTypes.h"
#include "tests/support/Frames.h"

using namespace Engine;
using namespace Tavrin;

namespace {

/// Offers an action that counts its calls.
struct Counter : Component {
    void Describe(Fields& fields) override {
        // The action is published under the name that the proxy's template entries use. The two
        // have to match for the calls to be counted.
        fields.AddAction("Count", {this, [this] { ++count; }});
    }
    int count = 0;
};

} // namespace

TEST(RuntimeTypes, EachComponentIsAuthoredInATemplate) {
    RegisterRuntimeTypes();
    RegisterPhysicsTypes();
    // Counter is local to this test, so the two calls above do not register it. It must be known
    // before the template is parsed.
    Types::Register<Counter>();
    SceneObject& root = SceneObject::Instantiate(Templates::Parse(R"({"name": "root", "children": [
        {"name": "gate", "BoxVolume": {"isTrigger": true}, "Counter": {},
         "ColliderEventProxy": {"onTriggerEnter": "Count", "onTriggerExit": ["Count", "Count"]}},
        {"name": "profiler", "MemoryProfiler": {"useOnGUI": false, "posBtnResource": [1, 2, 3, 4],
                                                "posBtnGC": [5, 6, 7, 8], "posText": [9, 10, 11, 12]}},
        {"name": "widget", "ObservableUIEventTrigger": {}, "ObservableUIInputTrigger": {}},
        {"name": "host", "TaskManager": {}}]})"));

    const auto* profiler = root.FindChild("profiler")->GetComponent<MemoryProfiler>();
    EXPECT_FALSE(profiler->useOnGUI);
    EXPECT_EQ(profiler->posBtnResource, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(profiler->posBtnGC, (Rect{5, 6, 7, 8}));
    EXPECT_EQ(profiler->posText, (Rect{9, 10, 11, 12}));
    EXPECT_NE(root.FindChild("widget")->GetComponent<Reactive::ObservableUIEventTrigger>(), nullptr);
    EXPECT_NE(root.FindChild("widget")->GetComponent<Reactive::ObservableUIInputTrigger>(), nullptr);
    // A manager placed in the scene is the one that runs the tasks.
    EXPECT_EQ(&TaskManager::instance().object(), root.FindChild("host"));

    SceneObject& ball = SceneObject::Create("ball");
    ball.AddComponent<SphereVolume>();
    // Physics has to run while the ball still overlaps the gate at the origin. If it were moved at
    // once, there would be neither an enter nor an exit to report.
    Frames::RunFor(0.1);
    TransformExtension::SetPositionX(ball, 10);
    Frames::RunFor(0.1);
    // Entering runs Count once, and leaving runs the list of two: 1 + 2 = 3.
    EXPECT_EQ(root.FindChild("gate")->GetComponent<Counter>()->count, 3);
}

/*
 * Checks the helpers that switch, search, layer, move and destroy scene objects, along with a
 * proxy that passes trigger contacts on to listeners. Each test builds its own small tree, calls
 * the helpers on it and compares the state they leave. Many cases turn on the difference between
 * an object's own active flag and whether it is active through all its parents, or between world
 * and local coordinates.
 */
#include <gtest/gtest.h>

#include "framework/runtime/objects/ColliderEventProxy.h"
#include "framework/runtime/objects/Finder.h"
#include "framework/runtime/objects/LayerExtension.h"
#include "framework/runtime/objects/SceneObjectUtil.h"
#include "framework/runtime/objects/TransformExtension.h"
#include "platform/assets/Templates.h"
#include "platform/motion/MotionTypes.h"
#include "tests/support/Frames.h"

using namespace Engine;
using namespace Tavrin;

namespace {

struct Mark : Component {};

} // namespace

// With three items and index 1, the gauge form shows items 0 to 1, giving "110", and reversing it
// gives the complement, "001". With onlyOne set, the index alone is shown, "010", or alone hidden,
// "101". An index of -1 shows nothing.
TEST(SceneObjectHelpers, ToggleItemsShowsAGaugeOrOneItem) {
    std::vector<Ref<SceneObject>> items;
    for (int i = 0; i < 3; ++i) items.emplace_back(SceneObject::Create("item"));
    const std::tuple<int, bool, bool, std::string> cases[] = {{1, false, false, "110"},
                                                              {1, false, true, "001"},
                                                              {1, true, false, "010"},
                                                              {1, true, true, "101"},
                                                              {-1, false, false, "000"}};
    for (const auto& [index, onlyOne, reversed, expected] : cases) {
        SceneObjectExtension::ToggleItems(items, index, onlyOne, reversed);
        std::string shown;
        for (const auto& item : items) shown += SceneObjectUtil::GetActive(item) ? '1' : '0';
        EXPECT_EQ(shown, expected);
    }
}

TEST(SceneObjectHelpers, SearchesLeaveInactiveDescendantsOut) {
    using namespace SceneObjectExtension;
    SceneObject& root = SceneObject::Instantiate(Templates::Parse(R"({"name": "A", "children": [
        {"name": "off", "active": false, "children": [{"name": "hidden"}]},
        {"name": "B", "tag": "t", "children": [{"name": "C", "tag": "t"}]}]})"));
    SceneObject& off = root.child(0);
    const Mark& onInactive = off.AddComponent<Mark>();
    // The Mark sits on an inactive child, so a search from the root misses it. The object where a
    // search starts is exempt: starting at "off" itself finds the same Mark.
    EXPECT_EQ(GetFirst<Mark>(root), nullptr);
    EXPECT_EQ(GetFirst<Mark>(off), &onInactive);
    const Mark& second = off.AddComponent<Mark>();
    const auto isSecond = [&](const Mark& mark) { return &mark == &second; };
    // Once a predicate is given, even the starting object has to be active for GetFirst, while
    // GetAll still returns the match. Switching "off" on makes GetFirst find it as well.
    EXPECT_EQ(GetFirst<Mark>(off, isSecond), nullptr);
    EXPECT_EQ(GetAll<Mark>(off, isSecond), std::vector<Mark*>{const_cast<Mark*>(&second)});
    off.SetActive(true);
    EXPECT_EQ(GetFirst<Mark>(off, isSecond), &second);
    off.SetActive(false);
    // "hidden" has no Mark of its own; the expected one belongs to its parent, so the search has
    // to climb. The last argument admits inactive objects.
    EXPECT_EQ(Get<Mark>(off.child(0), true), nullptr);
    EXPECT_EQ(Get<Mark>(off.child(0), true, true), &onInactive);
    GetOrAddComponent<Mark>(root);
    // The root's new Mark is the one counted; the two on the inactive child are left out.
    EXPECT_EQ(GetAll<Mark>(root).size(), 1u);

    EXPECT_EQ(GetFullName(FindSceneObject(root, "C")), "A/B/C");
    // An inactive object can itself be found by name, but the search does not go on to what lies
    // beneath it.
    EXPECT_EQ(FindSceneObject(root, "off"), &off);
    EXPECT_EQ(FindSceneObject(root, "hidden"), nullptr);
    // Both B and its child C carry the tag, yet one transform comes back.
    EXPECT_EQ(Finder::GetTransformWithTag("t", &root).size(), 1u);

    // Layer 2 corresponds to bit 2 of a mask, 0b100. The active child B receives the layer and the
    // inactive child keeps its own.
    SetLayer(root, 2);
    EXPECT_TRUE(LayerExtension::Contains(0b100, root.child(1)));
    EXPECT_FALSE(LayerExtension::Contains(0b100, onInactive));

    // "hidden" is already inactive through its parent, so asking to switch it off changes nothing
    // and its own flag stays on.
    TransformExtension::ToggleActive(off.child(0), false);
    EXPECT_TRUE(off.child(0).activeSelf());
}

TEST(TransformExtension, MovesScalesAndAims) {
    using namespace TransformExtension;
    SceneObject& object = SceneObject::Create("a");
    // The object goes to (1, 1, 3), then to (1, 1, 0); doubling the scale around the origin also
    // doubles the distance from it, which gives (2, 2, 0).
    AddPosition(object, {1, 1, 3});
    SetLocalPositionZ(object, 0);
    ScaleAround(object, {}, Vec3(2));
    EXPECT_EQ(object.localPosition(), Vec3(2, 2, 0));

    // A target 0.3 away gives the fixed Quat(1, 0, 0, 0), whereas one 0.4 away turns the forward
    // axis towards +x. The smallest distance that counts lies between the two.
    EXPECT_EQ(LookRotation(object, {2.3f, 2, 0}), Quat(1, 0, 0, 0));
    EXPECT_NEAR((LookRotation(object, {2.4f, 2, 0}) * Vec3(0, 0, 1)).x, 1, 1e-5);
}

// The parent's offset tells world setters from local ones: setting the world x to 0 under a parent
// at x 10 must leave a local x of -10. Position, scale and angles are all compared, so a change
// that spills into another of them fails too.
TEST(TransformExtension, ChangesOneAxisAndLeavesTheRestAlone) {
    using namespace TransformExtension;
    using Change = std::function<void(SceneObject&)>;
    // Each starts from a parent at x 10 and a child at the local position (1, 2, 3), of scale 1 and unturned.
    const std::tuple<Change, Vec3, Vec3, Vec3> cases[] = {
        {[](SceneObject& at) { SetPositionX(at, 0); }, {-10, 2, 3}, Vec3(1), {}},
        {[](SceneObject& at) { AddPositionY(at, 1); }, {1, 3, 3}, Vec3(1), {}},
        {[](SceneObject& at) { SetLocalPositionZ(at, -5); }, {1, 2, -5}, Vec3(1), {}},
        {[](SceneObject& at) {
             AddLocalPosition(at, {1, 1, 1});
         },
         {2, 3, 4},
         Vec3(1),
         {}},
        {[](SceneObject& at) { SetLocalScaleY(at, 3); }, {1, 2, 3}, {1, 3, 1}, {}},
        {[](SceneObject& at) { AddLocalScaleZ(at, 1); }, {1, 2, 3}, {1, 1, 2}, {}},
        {[](SceneObject& at) { AddLocalScale(at, Vec3(1)); }, {1, 2, 3}, Vec3(2), {}},
        {[](SceneObject& at) { SetRotationZ(at, 90); }, {1, 2, 3}, Vec3(1), {0, 0, 90}},
    };
    for (const auto& [change, position, scale, angles] : cases) {
        SceneObject& parent = SceneObject::Create("parent");
        parent.SetPosition({10, 0, 0});
        SceneObject& child = SceneObject::Create("child", &parent);
        child.SetLocalPosition({1, 2, 3});
        change(child);
        EXPECT_EQ(child.localPosition(), position);
        EXPECT_EQ(child.localScale(), scale);
        const Vec3 turned = child.eulerAngles();
        // Angles are compared with a tolerance because they come back through a rotation and may
        // not be exact.
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(turned[axis], angles[axis], 1e-3) << axis;
        parent.DestroyNow();
    }
}

TEST(TransformExtension, NamesTheClipsAndFindsTheCentreOfItsOwnObject) {
    using namespace TransformExtension;
    // The template names ClipPlayer as a key, so the motion types are registered before it is
    // instantiated.
    RegisterMotionTypes();
    SceneObject& object = SceneObject::Instantiate(Templates::Parse(R"({"ClipPlayer": {"clips": [
        {"name": "in", "x": [[0, 0], [1, 1]]}, {"name": "out", "x": [[0, 1], [1, 0]]}]}})"));
    EXPECT_EQ(GetAnimationNames(object), (std::vector<std::string>{"in", "out"}));
    EXPECT_TRUE(GetAnimationNames(SceneObject::Create("still")).empty());

    object.SetPosition({1, 1, 1});
    object.SetLocalScale(Vec3(2));
    // Without a volume the centre is the object's position. With the box it is the position plus
    // the box's centre, and the scale of 2 does not enter: (1, 1, 1) and (0, 1, 0) give (1, 2, 1).
    EXPECT_EQ(GetCenterPosition(object), Vec3(1));
    object.AddComponent<BoxVolume>().center = {0, 1, 0};
    EXPECT_EQ(GetCenterPosition(object), Vec3(1, 2, 1));
    object.AddComponent<SphereVolume>().center = {0, 0, 1};
    // With both volumes present the sphere's centre is used and the box's is ignored.
    EXPECT_EQ(GetCenterPosition(object), Vec3(1, 1, 2));
}

TEST(SceneObjectHelpers, ToggleAndAskWhetherActive) {
    using namespace SceneObjectExtension;
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &parent);
    auto& mark = child.AddComponent<Mark>();
    parent.SetActive(false);
    // The child's own flag is on, but its inactive parent still makes GetActive answer false.
    // Leaving out the value, as the next call does, flips the flag.
    ToggleActive(child, true);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(SceneObjectUtil::GetActive(&child));
    ToggleActive(child);
    EXPECT_FALSE(child.activeSelf());
    // Flush ends with the object switched on, even though it was off before the call.
    Flush(child);
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    EXPECT_TRUE(SceneObjectUtil::GetActive(&mark));
    // For a component, GetActive also asks whether the component is enabled, not just whether its
    // object is active.
    mark.SetEnabled(false);
    EXPECT_FALSE(SceneObjectUtil::GetActive(&mark));
    EXPECT_EQ(FindSceneObject(child, "child"), &child);
    // Layer numbers wrap at 32, so 34 is tested as layer 2. The next line covers the topmost bit.
    EXPECT_TRUE(LayerExtension::Contains(0b100, 34));
    EXPECT_TRUE(LayerExtension::Contains(uint32_t(-1), 31));

    // The reference is taken before the component is destroyed, to show that it then reads as
    // empty and that GetActive accepts it. The second destroy finds no Mark and must do nothing.
    const Ref<Mark> gone = mark;
    SafeDestroyComponent<Mark>(child);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(SceneObjectUtil::GetActive(gone));
    SafeDestroyComponent<Mark>(child);
}

TEST(ColliderEventProxy, RunsItsListsAsAVolumeComesAndGoes) {
    SceneObject& gate = SceneObject::Create("gate");
    gate.AddComponent<BoxVolume>().isTrigger = true;
    std::string heard;
    auto& proxy = gate.AddComponent<ColliderEventProxy>();
    proxy.onTriggerEnter.Add([&] { heard += "in "; });
    proxy.onTriggerExit.Add([&] { heard += "out"; });

    SceneObject& ball = SceneObject::Create("ball");
    ball.AddComponent<SphereVolume>().center = {0.5f, 0, 0};
    // Contacts are noticed as frames run, so each position of the ball needs some time before its
    // event can be heard.
    Frames::RunFor(0.1);
    TransformExtension::SetPositionX(ball, 10);
    Frames::RunFor(0.1);
    EXPECT_EQ(heard, "in out");
    // The centre follows the move: x 10 plus the volume's own offset of 0.5.
    EXPECT_EQ(TransformExtension::GetCenterPosition(ball).x, 10.5f);
}

/*
 * Checks two components that turn widget callbacks into streams: one for pointer events, the other
 * for the text of an input field. The pointer tests first call the callbacks directly, with
 * different colliders on the object, and then use real taps on a built button. The tests also
 * follow the streams to their completion when the object is destroyed.
 */
#include <gtest/gtest.h>

#include "framework/runtime/reactive/ObservableUIEventTrigger.h"
#include "framework/runtime/reactive/ObservableUIInputTrigger.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Volume.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/input/HitArea.h"
#include "tests/support/Interface.h"

using namespace Engine;
using namespace Tavrin::Reactive;

namespace {

/// Notes a letter for each value that reaches one of a trigger's streams, and "." once they complete.
struct Heard {
    // The callbacks hold this object's address, so it must stay where it is while subscribed. Just
    // the click stream has the end callback, so completion adds a single ".".
    explicit Heard(ObservableUIEventTrigger& trigger) {
        const auto note = [this](char letter) { return [this, letter](const auto&) { text += letter; }; };
        const auto end = [this] { text += '.'; };
        keep = {
            trigger.OnClickAsObservable().Subscribe(note('c'), end), trigger.OnPressAsObservable().Subscribe(note('p')),
            trigger.OnDragStartAsObservable().Subscribe(note('s')),  trigger.OnDragAsObservable().Subscribe(note('d')),
            trigger.OnDragEndAsObservable().Subscribe(note('e')),    trigger.OnDropAsObservable().Subscribe(note('o'))};
    }
    std::string text;
    std::vector<Subscription> keep;
};

// Sends one of each event in an order that reads "psdoec" when nothing is held back.
void Notify(ObservableUIEventTrigger& trigger) {
    trigger.OnPress(true);
    trigger.OnDragStart();
    trigger.OnDrag({1, 0});
    trigger.OnDrop(nullptr);
    trigger.OnDragEnd();
    trigger.OnClick();
}

} // namespace

// Press, drop and click need an enabled collider, while the three drag events pass regardless,
// which leaves "sde". In the last case a disabled volume comes before an enabled collider, and the
// first one found decides.
TEST(ObservableUIEventTrigger, TheFirstColliderDecidesButADragAlwaysGoesThrough) {
    const std::pair<std::function<void(SceneObject&)>, std::string> cases[] = {
        {[](SceneObject&) {}, "sde"},
        {[](SceneObject& at) { at.AddComponent<SphereVolume>(); }, "psdoec"},
        {[](SceneObject& at) { at.AddComponent<HitArea>(); }, "psdoec"},
        {[](SceneObject& at) { at.AddComponent<BoxCollider>(); }, "psdoec"},
        {[](SceneObject& at) { at.AddComponent<BoxCollider>().SetEnabled(false); }, "sde"},
        {[](SceneObject& at) {
             at.AddComponent<BoxVolume>().SetEnabled(false);
             at.AddComponent<BoxCollider>();
         },
         "sde"},
    };
    for (const auto& [equip, expected] : cases) {
        SceneObject& object = SceneObject::Create("widget");
        equip(object);
        auto& trigger = object.AddComponent<ObservableUIEventTrigger>();
        const Heard heard(trigger);
        Notify(trigger);
        EXPECT_EQ(heard.text, expected);
        object.DestroyNow();
    }
}

TEST(ObservableUIEventTrigger, HearsRealClicksFromItsFirstSubscriberOnAndCompletesWithItsObject) {
    Interface::Build(R"({"name": "b", "Widget": {"size": 200}, "Button": {}})");
    auto& trigger = Interface::The<Button>("b").object().AddComponent<ObservableUIEventTrigger>();
    // Nobody has subscribed yet, so this tap leaves no trace in the text.
    Interface::Tap({0, 0});
    const Heard heard(trigger);
    Interface::Tap({0, 0});
    Interface::Tap({0, 0});
    // Each tap gives two presses, one for going down and one for letting go, and then a click.
    EXPECT_EQ(heard.text, "ppcppc");

    trigger.object().DestroyNow();
    EXPECT_EQ(heard.text, "ppcppc.");
}

TEST(ObservableUIInputTrigger, SendsTheTextOnEachChangeAndSubmitOfItsField) {
    SceneObject& object = SceneObject::Create("field");
    auto& field = object.AddComponent<TextInput>();
    auto& trigger = object.AddComponent<ObservableUIInputTrigger>();

    bool completed = false;
    // Without a field the stream sends nothing and completes at once.
    const auto none =
        trigger.OnChangeAsObservable(nullptr).Subscribe([](const std::string&) { FAIL(); }, [&] { completed = true; });
    EXPECT_TRUE(completed);

    std::string heard;
    // The subscriptions are kept in named variables so that they last until the end of the test.
    const auto changes =
        trigger.OnChangeAsObservable(field).Subscribe([&](const std::string& text) { heard += text + " "; });
    const auto submits =
        trigger.OnSubmitAsObservable(field).Subscribe([&](const std::string& text) { heard += "[" + text + "] "; });
    field.SetText("ab");
    field.OnSubmit();
    // Asking again binds the field again, but each change still arrives once.
    const auto again = trigger.OnChangeAsObservable(field).Subscribe([](const std::string&) {});
    field.SetText("abc");
    // Submitting sends the text the field holds at that moment, and the change to "abc" is heard
    // once despite the second binding.
    EXPECT_EQ(heard, "ab [ab] abc ");

    completed = false;
    const auto end =
        trigger.OnSubmitAsObservable(field).Subscribe([](const std::string&) {}, [&] { completed = true; });
    // Destroying the object that holds both the field and the trigger completes the stream.
    object.DestroyNow();
    EXPECT_TRUE(completed);
}

/*
 * Feeds touches, taps and text through the input system and compares the words that event handlers
 * append to one string with the expected sequence. Note and NoteValue make such handlers, and
 * Heard returns the string and empties it, so a later check starts afresh. The order of words is
 * the order of calls.
 */
#include <gtest/gtest.h>

#include "framework/ui/widgets/input/FallThroughCatcher.h"
#include "framework/ui/widgets/input/WidgetObservableExtensions.h"
#include "platform/base/text/Format.h"
#include "platform/physics/Volume.h"
#include "platform/widgets/input/HitArea.h"
#include "tests/support/Interface.h"

using namespace Engine;
using namespace Tavrin;
using namespace Tavrin::Reactive::WidgetObservableExtensions;
using enum InputEvent::Type;

namespace {

class InputRelay : public testing::Test {
protected:
    auto Note(std::string word) {
        return [this, word](auto&&...) { heard += word + " "; };
    }
    auto NoteValue() {
        return [this](const auto& value) { heard += ToInvariantText(value) + " "; };
    }
    std::string Heard() { return std::exchange(heard, ""); }

    static void Finger(int id, InputEvent::Type type, float x) {
        Input::Post({.type = type, .position = {x, 100}, .touchId = id});
        Frames::Run();
    }

    std::string heard;
};

} // namespace

TEST_F(InputRelay, TheCatcherHearsTapsAndDragsThatHitNoWidget) {
    Interface::Build(R"({"Widget": {"size": 200}, "HitArea": {}})");
    auto& catcher = FallThroughCatcher::instance();
    catcher.onPress.Add(NoteValue());
    catcher.onPressStart.Add(Note("down"));
    catcher.onPressEnd.Add(Note("up"));
    catcher.onClick.Add(Note("click"));
    catcher.onDrag.Add([&](Vec2 delta) { NoteValue()(delta.x); });
    Interface::Tap({0, 0});
    // The first tap lands on the widget and reaches no handler here; 500 is beyond the widget's
    // edge at 100.
    Interface::Tap({0, 500});
    EXPECT_EQ(Heard(), "True down False up click ");

    // The step from 100 to 150 begins the drag without being reported, and the following ones give
    // 10 and 20. A cancel ends the press without a click. The second round shows that nothing is
    // left over from the first.
    for (int drag = 0; drag < 2; ++drag) {
        Finger(0, TouchDown, 100);
        for (float x : {150, 160, 180}) Finger(0, TouchMove, x);
        Finger(0, TouchCancel, 180);
        EXPECT_EQ(Heard(), "True down 10 20 False up ");
    }
}

TEST_F(InputRelay, APinchLastsWhileTwoFingersAreDownEvenFromOneSpot) {
    auto& catcher = FallThroughCatcher::instance();
    catcher.onPinchStart.Add(Note("start"));
    catcher.onPinch.Add(NoteValue());
    catcher.onPinchEnd.Add(Note("end"));
    Finger(0, TouchDown, 100);
    Finger(1, TouchDown, 200);
    // The gaps to finger 0 are 50, 0, 200 and 300. The first gives no ratio, a step to or from 0
    // counts as 1, and 300 / 200 is 1.5.
    for (float x : {150, 100, 300, 400}) Finger(1, TouchMove, x);
    Finger(2, TouchDown, 700);
    Finger(2, TouchUp, 700);
    EXPECT_EQ(Heard(), "start 1 1 1.5 ");
    Finger(1, TouchUp, 400);
    EXPECT_EQ(Heard(), "end ");
}

TEST_F(InputRelay, WidgetStreamsPassTheColliderGateAndEndWithTheirObject) {
    Interface::Build(R"({"name": "pad", "Widget": {"size": 200}, "HitArea": {}})");
    const Ref<HitArea> pad = Interface::The<HitArea>("pad");
    OnPressAsObservable(pad->object()).Subscribe(NoteValue());
    Interface::Tap({0, 0});
    OnClickAsObservable(pad).Subscribe(Note("click"), Note("over"));
    OnDragEndAsObservable(*pad).Subscribe(Note("dragged"));
    Interface::Tap({0, 0});
    EXPECT_EQ(Heard(), "True False True False click ");
    EXPECT_EQ(pad->object().GetComponents<StreamTrigger>().size(), 1u);

    // A disabled volume holds back presses but lets the end of a drag through.
    pad->object().AddComponent<BoxVolume>().SetEnabled(false);
    Interface::Drag({0, 0}, {50, 0});
    EXPECT_EQ(Heard(), "dragged ");

    pad->object().DestroyNow();
    // Destruction has completed the click stream, hence over. Asking a dead Ref for a stream gives
    // one that completes at once.
    OnDragAsObservable(pad).Subscribe(Note("moved"), Note("empty"));
    EXPECT_EQ(Heard(), "over empty ");
}

TEST_F(InputRelay, ATextFieldSendsEachChangeOnceToEverySubscriber) {
    Interface::Build(R"({"name": "field", "Widget": {"size": 200}, "TextInput": {}})");
    auto& field = Interface::The<TextInput>("field");
    OnChangeAsObservable(field).Subscribe(NoteValue());
    OnChangeAsObservable(field).Subscribe(Note("too"));
    OnSubmitAsObservable(field).Subscribe(NoteValue(), Note("over"));
    // A null field gives a stream that completes on subscribing, so the null handler is not
    // called.
    OnChangeAsObservable(nullptr).Subscribe(nullptr, Note("empty"));
    Interface::Tap({0, 0});
    Input::Post({.type = InputEvent::Type::Text, .text = "hi"});
    Interface::Send(Submit);
    field.object().DestroyNow();
    EXPECT_EQ(Heard(), "empty hi too hi over ");
}

/*
 * Drives one vibration component through clicks, toggle changes, hover, press and enabling, and
 * reads the outcome from the haptics service installed by the fixture. Its playCount adds up over
 * a test, so later expectations include earlier plays unless the count is set back to zero. Time
 * passes only when frames are run, which is how repeats and delays are measured.
 */
#include <gtest/gtest.h>

#include "framework/services/haptics/VibrationPlayUI.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/device/StillHaptics.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "tests/support/Frames.h"

using namespace Tavrin;

namespace {

class Vibration : public testing::Test {
protected:
    // Members are built in the order they are declared, so the haptics service is in place before
    // the component exists.
    Engine::StillHaptics& haptics = Engine::Haptics::Install<Engine::StillHaptics>();
    Engine::SceneObject& widget = Engine::SceneObject::Create("widget");
    VibrationPlayUI& player = widget.AddComponent<VibrationPlayUI>();
};

} // namespace

TEST_F(Vibration, RepeatsItsCountOrUntilDisabled) {
    player.repeat = true;
    player.repeatDuration = 0.2f;
    player.repeatAmount = 3;
    player.OnClick();
    Frames::RunFor(2);
    // With a count set, plays stop at three, although two seconds would have room for ten at this
    // interval.
    EXPECT_EQ(haptics.playCount, 3);

    player.repeatAmount = 0;
    player.OnClick();
    // A count of zero repeats without end. Plays fall at 0, 0.2, 0.4, 0.6 and 0.8 seconds, five on
    // top of the earlier three, which gives 8. Stopping at 0.95 keeps clear of the play due at
    // 1.0.
    Frames::RunFor(0.95);
    player.SetEnabled(false);
    Frames::RunFor(1);
    EXPECT_EQ(haptics.playCount, 8);
}

TEST_F(Vibration, NeedsAnEnabledButtonAndThePlayersSwitch) {
    widget.AddComponent<Engine::Button>().SetEnabled(false);
    player.OnClick();
    // Lifts the check of the button's state, so of the three clicks the second is the one that
    // counts.
    player.passCheckEnabled = true;
    player.OnClick();
    VibrationControl::enabled = false;
    player.OnClick();
    EXPECT_EQ(haptics.playCount, 1);
    VibrationControl::Cancel();
    EXPECT_FALSE(haptics.playing);
}

TEST_F(Vibration, FollowsAToggleOnlyToTheChosenValueAndNotAtItsStart) {
    auto& toggle = widget.AddComponent<Engine::Toggle>();
    player.trigger = VibrationPlayUI::Trigger::OnChange;
    player.checkChangedValue = true;
    player.changedValueBool = false;
    // Lets the component start and take in the toggle before its value changes. A play in these
    // frames would spoil the total of one.
    Frames::Run(2);
    for (bool value : {true, false, true}) toggle.SetValue(value);
    EXPECT_EQ(haptics.playCount, 1);
}

TEST_F(Vibration, EachTriggerPlaysOnItsOwnNoticeAndARepeatedOneOnce) {
    using Trigger = VibrationPlayUI::Trigger;
    const auto hover = [](VibrationPlayUI& ui, bool over) { ui.OnHover(over); };
    const auto press = [](VibrationPlayUI& ui, bool pressed) { ui.OnPress(pressed); };
    const auto enable = [](VibrationPlayUI& ui, bool enabled) { ui.SetEnabled(enabled); };
    // Each row lists the values sent and the plays they must cause. Entering twice in a row plays
    // once, while OnMouseOut expects two plays from one enter and two leaves. The OnClick row
    // shows that hovering does not set off another trigger.
    const struct {
        Trigger trigger;
        std::function<void(VibrationPlayUI&, bool)> notice;
        std::vector<bool> values;
        int plays;
    } cases[] = {{Trigger::OnMouseOver, hover, {true, true, false, true}, 2},
                 {Trigger::OnMouseOut, hover, {true, false, false}, 2},
                 {Trigger::OnPress, press, {true, true, false}, 1},
                 {Trigger::OnRelease, press, {true, false}, 1},
                 {Trigger::OnEnable, enable, {false, true}, 1},
                 {Trigger::OnDisable, enable, {false, true, false}, 2},
                 {Trigger::OnClick, hover, {true, false}, 0}};
    for (const auto& [trigger, notice, values, plays] : cases) {
        // A new component for each row keeps hover and press state from carrying over. The count
        // is shared, so it is zeroed once the component is set up.
        auto& ui = Engine::SceneObject::Create("case").AddComponent<VibrationPlayUI>();
        ui.trigger = trigger;
        haptics.playCount = 0;
        for (bool value : values) notice(ui, value);
        EXPECT_EQ(haptics.playCount, plays) << Engine::EnumName(trigger);
    }

    // A delayed play ends with the component, so one on disabling never comes.
    player.trigger = Trigger::OnDisable;
    player.eventDelay = 0.5f;
    haptics.playCount = 0;
    player.SetEnabled(false);
    Frames::RunFor(1);
    EXPECT_EQ(haptics.playCount, 0);

    // A style can be cast from a number, and this one must end up as the default pattern.
    VibrationControl::Vibrate(VibrationStyle(42));
    EXPECT_EQ(haptics.playing, Engine::Haptics::Pattern::Default);
}

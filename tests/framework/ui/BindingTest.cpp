/*
 * Drives bound widgets through one shared data entry and checks what they show. Purse holds the
 * entry "N", Set changes it, and Bound builds a widget with its binder from JSON; the binder
 * listens to the entry and passes each change on. The first tests cover the notices themselves:
 * when they are sent, with which values and to whom. The rest cover the binders' formatting,
 * conversion and behaviour while hidden.
 */
#include <gtest/gtest.h>

#include "framework/ui/binding/BindUILabel.h"
#include "framework/ui/binding/BindUIProgressBar.h"
#include "framework/ui/binding/BindingTypes.h"
#include "framework/ui/binding/DataContext.h"
#include "framework/ui/binding/DataSetter.h"
#include "framework/ui/widgets/UIWidgetTypes.h"
#include "platform/assets/Templates.h"
#include "platform/assets/TextTable.h"
#include "platform/widgets/WidgetTypes.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/visuals/Image.h"
#include "platform/widgets/visuals/Label.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace Tavrin;

namespace {

// The data context under test, whose one entry starts as the int 7.
struct Purse : DataContext<Purse> {
    void Init() override { AddData("N", std::make_shared<PropertyData<int>>(7)); }
};

// The type of the argument matters as well as its value: an int and an int64_t are different
// values to the listeners.
void Set(DataValue value) {
    Purse::instance().SetData("N", std::move(value));
}

/// Answers the `T` of a new object.
template <class T>
T& Bound(const std::string& json) {
    // The types must be registered before the template is instantiated, since the JSON refers to
    // them by name.
    RegisterWidgetTypes();
    RegisterUIWidgetTypes();
    RegisterBindingTypes();
    return *SceneObject::Instantiate(Templates::Parse(json)).GetComponent<T>();
}

} // namespace

TEST(DataContext, TellsListenersOfRealChangesOnly) {
    std::vector<std::pair<DataValue, DataValue>> heard;
    Purse& purse = Purse::instance();
    EXPECT_EQ(DataContext<>::context, &purse);
    purse.GetData("N")->onValueChanged().Add(
        [&](const DataValue& now, const DataValue& before) { heard.emplace_back(now, before); });
    // Setting an equal value is silent, but the same number as int64_t counts as a change.
    Set(7);
    Set(int64_t(7));
    // Replacing the property hands its listeners over and tells them, here that the value became
    // empty.
    purse.AddData("N", std::make_shared<PropertyData<int>>());
    purse.SetData("unknown", 1);
    // With false the new property does not take over the listeners, so the 2 set next is not
    // heard.
    purse.AddData("N", std::make_shared<PropertyData<int>>(1), false);
    Set(2);
    EXPECT_EQ(heard, (decltype(heard){{int64_t(7), 7}, {{}, int64_t(7)}}));
}

// SetValue converts to the property's own type: the int 1 is stored and announced as int64_t.
// Going through SetData, as above, the given type came through instead.
TEST(PropertyData, StoresItsOwnTypeWhateverItIsGiven) {
    PropertyData<int64_t> wide(0);
    std::vector<std::pair<DataValue, DataValue>> heard;
    wide.onValueChanged().Add([&](const DataValue& now, const DataValue& before) { heard.emplace_back(now, before); });
    wide.SetValue(1);
    wide.SetValue(1);
    EXPECT_EQ(wide.TypedValue(), 1);
    EXPECT_EQ(heard, (decltype(heard){{int64_t(1), int64_t(0)}}));
    EXPECT_EQ(PropertyData<int>(0).Value(), DataValue(0));
}

// Additions are not merged and Remove takes away one at a time: two calls for the first change,
// one for the second and none for the third, so the count goes 2, 3, 3.
TEST(PropertyData, HearsAListenerOnceForEachTimeItWasAdded) {
    struct Ear : Object {
        int heard = 0;
        void Hear(const DataValue&, const DataValue&) { ++heard; }
    } ear;
    const Delegate<void(const DataValue&, const DataValue&)> hear(&ear, &Ear::Hear);
    PropertyData<int> value(0);
    value.onValueChanged().Add(hear);
    value.onValueChanged().Add(hear);
    value.SetValue(1);
    EXPECT_EQ(ear.heard, 2);
    value.onValueChanged().Remove(hear);
    value.SetValue(2);
    EXPECT_EQ(ear.heard, 3);
    value.onValueChanged().Remove(hear);
    value.SetValue(3);
    EXPECT_EQ(ear.heard, 3);
}

// A notice runs over the listeners registered when it began, so a listener may add or remove
// others from inside its call. Owners are still checked just before each call.
TEST(PropertyData, ANoticeGoesToTheListenersAsTheyWereWhenItBeganButNotToTheDead) {
    using Listener = Delegate<void(const DataValue&, const DataValue&)>;
    const Object first, removed, added;
    auto destroyed = std::make_unique<Object>();
    std::string heard;
    PropertyData<int> value(0);
    // Kept in variables because Remove needs the same delegate that was added.
    const Listener b(&removed, [&](const DataValue&, const DataValue&) { heard += 'b'; });
    const Listener d(&added, [&](const DataValue&, const DataValue&) { heard += 'd'; });
    value.onValueChanged().Add(Listener(&first, [&](const DataValue&, const DataValue&) {
        heard += 'a';
        value.onValueChanged().Remove(b);
        destroyed.reset();
        value.onValueChanged().Add(d);
    }));
    value.onValueChanged().Add(b);
    value.onValueChanged().Add(Listener(destroyed.get(), [&](const DataValue&, const DataValue&) { heard += 'c'; }));

    value.SetValue(1);
    // The first listener removes b, destroys the owner of c and adds d. Still, b hears this
    // notice, c is skipped and d has to wait.
    EXPECT_EQ(heard, "ab");
    value.SetValue(2);
    // The second notice starts with a and d. The d that a adds during it is again too late, so
    // only "ad" is appended.
    EXPECT_EQ(heard, "abad");
}

TEST(BoundLabel, WaitsForItsDataThenFollowsTheValueAndTheLanguageWhileShown) {
    auto& label =
        Bound<Label>(R"({"Label": {}, "BindUILabel": {"dataTypeKey": "N", "uiLabel": ".", "format": "@time.days"}})");
    // The label has to get through frames without any data context and bind once the purse exists.
    Frames::Run(2);
    Purse::instance();
    Frames::Run();
    EXPECT_EQ(label.text(), "7d");
    TextTable::SetLanguage("es");
    // A change of language reformats the label at once, without a new value or frame.
    EXPECT_EQ(label.text(), "7 d");

    label.object().SetActive(false);
    // A hidden label does not follow changes; it catches up when shown again.
    Set(8);
    EXPECT_EQ(label.text(), "7 d");
    label.object().SetActive(true);
    EXPECT_EQ(label.text(), "8 d");
    // The action formats the text it is given and leaves the purse at 8.
    ASSERT_TRUE(label.object().GetComponent<BindUILabel>()->RunAction("UpdateText", "9"));
    EXPECT_EQ(label.text(), "9 d");
}

TEST(BoundLabel, CountsToEveryValueButTheFirstAtItsPace) {
    Set(100);
    auto& label = Bound<Label>(R"({"Label": {}, "TweenLabelCounter": {},
        "BindUILabel": {"dataTypeKey": "N", "tweenLabel": ".", "amountPerDuration": 100}})");
    EXPECT_EQ(label.text(), "100");
    // At 100 per second, going from 100 to 150 takes 0.5 seconds and from 150 to 120 takes 0.3.
    // From 120 to 2000 would take 18.8, but must be done by about 2.1, so the duration has an
    // upper limit.
    const std::pair<int, double> changes[] = {{150, 0.5}, {120, 0.3}, {2000, 2.1}};
    for (const auto& [target, seconds] : changes) {
        Set(target);
        // Looks shortly before and shortly after the expected end, so that counting too fast fails
        // as well as counting too slowly.
        Frames::RunFor(seconds - 0.05);
        EXPECT_NE(label.text(), std::to_string(target));
        Frames::RunFor(0.1);
        EXPECT_EQ(label.text(), std::to_string(target));
    }

    const LogCapture log(LogLevel::Warning);
    // Text that is no number is reported, and the last count stays on show.
    Set("many");
    EXPECT_TRUE(log.Contains("[BindUILabel] OnValueChanged:: gameObject == null / template / many"));
    EXPECT_EQ(label.text(), "2000");
}

// The binder switches off the object it sits on. Only keepLiveOnDisabled lets it go on hearing
// changes, without which it could never switch the object on again.
TEST(BoundSwitch, CanHideItsOwnObjectAndHearsEachChangeOnce) {
    Set(false);
    auto& setter = Bound<DataSetter<>>(
        R"({"BindObjectToggle": {"dataTypeKey": "N", "go": ".", "reversed": true, "keepLiveOnDisabled": true}})");
    for (const bool value : {true, false}) {
        Set(value);
        EXPECT_NE(setter.object().activeSelf(), value);
    }
    int applied = 0;
    setter.onChanged().AddListener([&] { ++applied; });
    Set(true);
    // Going off and on again must not have registered the binder twice.
    EXPECT_EQ(applied, 1);

    // A destroyed binder must leave no listener behind on the entry, which outlives it.
    setter.object().DestroyNow();
    EXPECT_TRUE(Purse::instance().GetData("N")->onValueChanged().empty());
}

TEST(BoundSwitch, AValueThatDoesNotConvertCountsAsFalse) {
    Set(3);
    auto& button =
        Bound<Button>(R"({"Widget": {}, "Button": {}, "BindUIButton": {"dataTypeKey": "N", "uiButton": "."}})");
    EXPECT_TRUE(button.enabled());
    const LogCapture log(LogLevel::Warning);
    Set("perhaps");
    EXPECT_FALSE(button.enabled());
    EXPECT_TRUE(log.Contains("Couldn't convert new value 'perhaps' to type 'bool'"));
}

TEST(BoundBar, ShowsTheClampedFraction) {
    Purse::instance();
    auto& bar = Bound<ProgressBar>(
        R"({"ProgressBar": {}, "BindUIProgressBar": {"dataTypeKey": "N", "uiProgress": ".", "reversed": true}})");
    // The value is clamped to 0..1 and then reversed: 0.25 shows 0.75, -1 shows 1 and 2 shows 0.
    // NaN shows as an empty bar.
    const std::pair<float, float> cases[] = {{0.25f, 0.75f}, {-1, 1}, {2, 0}, {0.5f, 0.5f}, {NAN, 0}};
    for (const auto& [value, shown] : cases) {
        Set(value);
        EXPECT_EQ(bar.value(), shown) << value;
    }
    // UpdateDirect skips the reversal, so 0.4 is shown as 0.4.
    ASSERT_TRUE(bar.object().GetComponent<BindUIProgressBar>()->RunAction("UpdateDirect", "0.4"));
    EXPECT_FLOAT_EQ(bar.value(), 0.4f);
}

TEST(BoundSprite, KeepsItsPictureForANameThatNoSpriteHas) {
    // The format turns "coin" into icon_coin; isNumeric is false because the value is a name.
    Set("coin");
    auto& image = Bound<Image>(R"({"Image": {},
        "BindUISprite": {"dataTypeKey": "N", "uiSprite": ".", "isNumeric": false, "format": "icon_{0}"}})");
    EXPECT_EQ(image.sprite, "icon_coin");
    Set("unheard_of");
    EXPECT_EQ(image.sprite, "icon_coin");
}

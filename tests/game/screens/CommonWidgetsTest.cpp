/*
 * Checks a countdown label, a grid with uneven cells and a loading curtain, each built alone
 * without a whole scene. Build makes objects from JSON, and the tests then run frames and read
 * back texts, positions and callbacks.
 */
#include "game/screens/common/PanelGameLoading.h"
#include "game/screens/common/UIGridEx.h"
#include "game/screens/common/WidgetRemainTimer.h"
#include "platform/assets/Templates.h"
#include "platform/scene/Time.h"
#include "platform/widgets/visuals/Label.h"
#include "tests/game/GameTest.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/Frames.h"

using namespace Engine;
using Tavrin::LoadingState;

namespace {

class CommonWidgets : public GameTest {
protected:
    static SceneObject& Build(const std::string& json) {
        // The overlay puts the JSON in place as a template file only while it lives, so the object
        // is instantiated before it goes out of scope.
        const AssetOverlay assets{{"templates/Sample.json", json}};
        return SceneObject::Instantiate(Templates::Get("Sample"));
    }
};

TEST_F(CommonWidgets, ACountdownRunsInRealTimeAndEndsOnce) {
    SceneObject& object =
        Build(R"({"WidgetRemainTimer": {"format": "in {0}"}, "children": [{"name": "lblRemainTime", "Label": {}}]})");
    auto& timer = *object.GetComponent<WidgetRemainTimer>();
    const Label& label = *object.GetComponentInChildren<Label>();
    int ends = 0;
    // With the game's time stopped, only a timer that follows the real clock can still count down.
    Time::SetScale(0);

    timer.SetRemainTime(90, float(Time::realNow()), [&] { ++ends; });
    EXPECT_EQ(label.text(), "in 01:30");
    Frames::RunFor(89, 0.25);
    EXPECT_EQ(label.text(), "in 00:01");
    EXPECT_EQ(ends, 0);
    Frames::RunFor(5, 0.25);
    EXPECT_EQ(label.text(), "in 00:00");
    EXPECT_EQ(ends, 1);

    // A time of zero hides the label and does not call back, so the count of ends stays at 1.
    timer.SetRemainTime(0, 0, [&] { ++ends; });
    Frames::Run();
    EXPECT_FALSE(label.object().activeSelf());
    EXPECT_EQ(ends, 1);
}

TEST_F(CommonWidgets, AnUnevenGridPlacesEachChildAfterThoseBefore) {
    SceneObject& line = Build(R"({"UIGridEx": {"pivot": "TopLeft"}, "children": [
        {"name": "a", "Plate": {"size": 100}},
        {"name": "b", "Plate": {"size": 300}, "UIGridItemBase": {"fixedWidth": 50}},
        {"name": "c", "Plate": {"size": 80}}]})");
    auto& grid = *line.GetComponent<UIGridEx>();
    grid.Reposition();
    // Each child starts after the widths before it, with a gap of 20: b at 100 + 20 = 120, and c
    // at 120 + 50 + 20 = 190, as the fixed width of 50 replaces b's size of 300. The total of 290
    // is 190 + 80 and one more gap.
    for (int i = 0; float x : {0, 120, 190}) EXPECT_EQ(line.child(i++).localPosition(), Vec3(x, 0, 0));
    EXPECT_EQ(grid.CalcSize(line.children(), 9), 290);
}

TEST_F(CommonWidgets, TheCurtainCallsBackAfterItsDelayAndOnlyForTheLastRequest) {
    auto& curtain = SceneObject::Create("curtain").AddComponent<PanelGameLoading>();
    std::string calls;
    curtain.Init(LoadingState::Opened, [&] { calls += "opened "; });
    curtain.Init(LoadingState::Opening, [&] { calls += "overtaken "; });
    curtain.Init(LoadingState::Closing, [&] { calls += "closed"; });
    Frames::RunFor(0.9);
    EXPECT_EQ(calls, "opened ");
    Frames::RunFor(0.2);
    EXPECT_EQ(calls, "opened closed");
    EXPECT_EQ(curtain.state(), LoadingState::Closed);
}

} // namespace

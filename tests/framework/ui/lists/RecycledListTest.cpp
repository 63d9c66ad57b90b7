/*
 * Drives a scrolling list that shows long data through a handful of reused row objects, and
 * compares the ids drawn in sight with the page expected. Start builds the interface, hands the
 * rows to Init and runs a frame; tests then move the list by drag, wheel, buttons, scroll bar or
 * direct calls and read the outcome with InSight. A page is five rows, so the last page starts at
 * the row count less five.
 */
#include <gtest/gtest.h>

#include "framework/ui/lists/ListTypes.h"
#include "framework/ui/lists/ScrollViewListBase.h"
#include "platform/assets/Types.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollBar.h"
#include "tests/support/Interface.h"

using namespace Engine;
using namespace Interface;
using namespace Tavrin;

namespace {

/// Remembers what it last drew, which must never lag behind what it is bound to.
struct DrawnRow : ScrollViewItemBase {
    void SetData(const DataPtr& value) override {
        ScrollViewItemBase::SetData(value);
        drawn = value->dataId;
    }
    int drawn = -1;
};

ScrollViewListBase::DataList Rows(int count) {
    ScrollViewListBase::DataList rows;
    for (int id = 0; id < count; ++id) rows.push_back(std::make_shared<ScrollViewItemBase::DataBase>(id));
    return rows;
}

/// A view of 500 by 500 on rows of 100.
class RecycledList : public testing::Test {
protected:
    // The strings are JSON fragments pasted into the template: fields and view go inside their
    // components' braces, while wrap follows the name and so starts with a comma. A wrap that is
    // not empty also switches the initial focus from DirectMove to UseUICenterOnChild.
    void Start(int rows, int focus = 0, const std::string& fields = "", const std::string& view = "",
               const std::string& wrap = "") {
        RegisterListTypes();
        Types::Register<DrawnRow>();
        Build(R"({"name": "list", "base": "Kit/RecycledList", "with": {"size": 500, "itemSize": 100},
                  "ScrollViewListBase": {)" +
              fields + R"(}, "ScrollView": {)" + view + R"(},
                  "children": [{"name": "wrapContent")" +
              wrap + R"(}]},
                 {"name": "bar", "base": "Kit/ScrollBar"}, {"name": "mark"}, {"name": "farMark", "position": [200, 0]},
                 {"name": "buttons", "position": [5000, 0], "children": [
                     {"name": "btnNext", "Button": {"onClick": "list.CenterOnNext"}},
                     {"name": "btnDown", "Button": {"onClick": "list.OnClick_ScrollDn"}},
                     {"name": "btnStart", "Button": {"onClick": "list.ResetPosition"}}]})");
        list = The<ScrollViewListBase>("list");
        using enum ScrollViewListBase::InitialFocusType;
        list->Init(Rows(rows), {.itemTemplateRef = Templates::Parse(R"({"Widget": {"size": 100}, "DrawnRow": {},
                                    "children": [{"name": "moveLimitMark", "position": [-40, 0]}]})"),
                                .initialFocusType = wrap.empty() ? DirectMove : UseUICenterOnChild,
                                .dataIndex = focus});
        Frames::Run();
    }

    /// The ids drawn on the rows whose middles are in sight, from the start of the view.
    std::vector<int> InSight() const {
        // Keyed by distance along the scroll axis, the map puts rows in view order whatever order
        // they are reused in. Vertical lists grow downwards, hence -y. Middles run from -200 to
        // 200 on a settled page, and one at exactly 250 is left out.
        std::map<float, int> byPlace;
        for (const auto& item : list->GetVisibleItems()) {
            const Vec3 at = item->object().position();
            if (const float along = list->IsVertical() ? -at.y : at.x; std::abs(along) < 250)
                byPlace[along] = item.As<DrawnRow>()->drawn;
        }
        std::vector<int> ids;
        for (auto [place, id] : byPlace) ids.push_back(id);
        return ids;
    }
    static std::vector<int> PageFrom(int first) { return {first, first + 1, first + 2, first + 3, first + 4}; }
    SceneObject& RowOf(int id) const { return list->GetVisibleItems().at(list->GetItemIndex(id))->object(); }

    Ref<ScrollViewListBase> list;
};

TEST_F(RecycledList, ScrollsTenThousandRowsThroughNine) {
    Start(10'000);
    Drag({0, -200}, {0, 100}, 0.5);
    Frames::RunFor(1);
    ASSERT_EQ(InSight(), PageFrom(3));
    for (int first = 4; first <= 9'995; ++first) {
        list->Move(100);
        // No frame runs between Move and this check, so rows must be bound to their new data
        // within the call.
        ASSERT_EQ(InSight(), PageFrom(first));
    }
    Send(InputEvent::Type::Wheel, {}, -5);
    Frames::RunFor(3);
    EXPECT_EQ(InSight(), PageFrom(9'995));
    EXPECT_FALSE(list->scrollView->isGliding());
    EXPECT_EQ(list->wrapContent->object().childCount(), 9);
}

TEST_F(RecycledList, FocusesDirectlyAlongEitherAxis) {
    for (const char* view : {"", R"("movement": "Horizontal")"}) {
        Start(100, 0, "", view);
        // Row 4 is on the first page, which stays put. Row 5 is brought to the third place, so the
        // page starts at 5 - 2 = 3. Row 99 would give 97, but the last page starts at 95, and 400
        // ends up there too.
        for (auto [focus, first] : {std::pair(4, 0), {5, 3}, {50, 48}, {99, 95}, {400, 95}}) {
            list->FocusItem(focus);
            EXPECT_EQ(InSight(), PageFrom(first)) << view << focus;
        }
        // The next Start builds objects of the same names, so the old interface goes first.
        WidgetRoot::first()->object().DestroyNow();
    }
}

TEST_F(RecycledList, KeepsItsPlaceAsFarAsNewRowsAllow) {
    Start(100, 50);
    list->SetDataList(Rows(80));
    EXPECT_EQ(InSight(), PageFrom(48));
    // The rows below move up by one, so the view keeps its place and gains row 53.
    list->RemoveData(49);
    EXPECT_EQ(InSight(), (std::vector{48, 50, 51, 52, 53}));
    // Twenty rows leave 20 - 5 = 15 as the furthest start, so the old place is cut back.
    list->SetDataList(Rows(20));
    EXPECT_EQ(InSight(), PageFrom(15));

    for (int count : {2, 1, 0}) {
        list->SetDataList(Rows(count));
        Drag({0, 0}, {0, 200});
        EXPECT_EQ(InSight().size(), count);
        EXPECT_EQ(list->GetVisibleItems().size(), count);
    }
    list->SetDataList(Rows(30), true);
    Drag({0, 0}, {0, 200}, 0.5);
    EXPECT_EQ(InSight(), PageFrom(2));
}

TEST_F(RecycledList, StartsOverOnASecondInitAndEndsWithItsObject) {
    Start(100, 50);
    const auto row = list->GetVisibleItems().front();
    list->Init(Rows(10), {.itemTemplateRef = Templates::Parse(R"({"DrawnRow": {}})"),
                          .initialFocusType = ScrollViewListBase::InitialFocusType::DirectMove});
    Frames::Run();
    EXPECT_FALSE(row);
    EXPECT_EQ(InSight(), PageFrom(0));

    // This copy is destroyed before a frame runs after its Init; the frames that follow would
    // touch it if any work were still pending.
    SceneObject& unstarted = SceneObject::Instantiate(list->object());
    unstarted.GetComponent<ScrollViewListBase>()->Init(Rows(3), {});
    unstarted.DestroyNow();
    Frames::Run(3);
}

TEST_F(RecycledList, CentresOnRowsAndSaysWhere) {
    Start(100, 40, "", R"("contentPivot": "Center")", R"(, "CenterOnChild": {})");
    int heading = -1, arrivals = 0;
    list->onMoveWillFinished.Add([&](const auto& data) { heading = data->dataId; });
    Frames::RunFor(2);
    EXPECT_EQ(InSight(), PageFrom(38));

    list->onMoveFinished.Add([&] { ++arrivals; });
    list->CenterOnNext(false);
    EXPECT_EQ(heading, 41);
    Frames::RunFor(2);
    EXPECT_EQ(InSight(), PageFrom(39));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(RecycledList, PageButtonsAndScrollBarStayInStep) {
    Start(105, 0, R"("scrollbar": "bar")");
    const auto& bar = The<ScrollBar>("bar");
    list->OnClick_ScrollUp();
    EXPECT_EQ(InSight(), PageFrom(0));
    list->OnClick_ScrollDn();
    // A page turn moves four rows and keeps one in sight. Two turns reach row 8, or 800 of the
    // 10,500 - 500 = 10,000 there are to scroll, which is 0.08.
    list->OnClick_ScrollDn();
    EXPECT_EQ(InSight(), PageFrom(8));
    EXPECT_FLOAT_EQ(bar.value(), 0.08f);
    list->OnClick_ScrollUp();
    EXPECT_EQ(InSight(), PageFrom(4));

    // The middle of the bar stands for half of 10,000, so row 50 comes first.
    Tap(bar.object().position());
    Frames::RunFor(3);
    EXPECT_EQ(InSight(), PageFrom(50));

    list->SetDataList(Rows(5));
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.barSize, 1);
}

TEST_F(RecycledList, TheBarTellsHowFarAlongEitherAxis) {
    // Focusing row 10 of 20 moves the third row of the view onto it: 800 of the 1,500 there are to scroll.
    for (const std::string movement : {"Vertical", "Horizontal"}) {
        Start(20, 10, R"("scrollbar": "bar")", R"("movement": ")" + movement + R"(")");
        EXPECT_EQ(InSight(), PageFrom(8)) << movement;
        EXPECT_NEAR(The<ScrollBar>("bar").value(), 800.f / 1500, 1e-5f) << movement;
        Scene::Find("list")->parent()->DestroyNow();
    }
}

TEST_F(RecycledList, ScalesAndShiftsRowsByWhereTheyAre) {
    Start(20, 0, R"("itemScaleAct": true, "distLimit": 200, "itemDistanceAct": true, "centerMark": "mark",
                    "maxDistanceMark": "farMark")",
          R"("movement": "Horizontal")");
    // Row 3 lies 100 from the mark, half of distLimit, and its scale fits 1 + 0.5 x 0.5 = 1.25.
    // Its shift is 100 / 200 of the 40 set by moveLimitMark, or 20. Row 6, at 400, is past both
    // limits and is held at scale 1 and shift 40.
    const std::tuple<int, float, float> cases[] = {{0, 1, -40}, {2, 2, 0}, {3, 1.25f, 20}, {6, 1, 40}};
    for (auto [id, scale, shift] : cases) {
        EXPECT_FLOAT_EQ(RowOf(id).localScale().x, scale) << id;
        EXPECT_FLOAT_EQ(RowOf(id).child(0).localPosition().x, -40 + shift) << id;
    }
}

} // namespace

TEST_F(RecycledList, ButtonsCentreTurnPagesAndGoBackToTheStart) {
    Start(100, 40, "", R"("contentPivot": "Center")", R"(, "CenterOnChild": {})");
    const auto tap = [](const std::string& name) { The<Button>(name).onClick.Invoke(); };
    int heading = -1;
    list->onMoveWillFinished.Add([&](const auto& data) { heading = data->dataId; });
    Frames::RunFor(2);
    tap("btnNext");
    EXPECT_EQ(heading, 41);
    Frames::RunFor(2);
    EXPECT_EQ(InSight(), PageFrom(39));
    tap("btnDown");
    EXPECT_EQ(InSight(), PageFrom(43));
    tap("btnStart");
    EXPECT_EQ(InSight(), PageFrom(0));
}

TEST_F(RecycledList, CallbackListsReachItsOperationsByName) {
    Start(100);
    // The steps build on one another: focusing row 50 starts the page at 48, Move adds one row,
    // the reset goes back to 0, and removing row 0 leaves 1 in front. Arguments arrive as text.
    const std::tuple<std::string, std::string, std::vector<int>> steps[] = {{"FocusItem", "50", PageFrom(48)},
                                                                            {"Move", "100", PageFrom(49)},
                                                                            {"ResetPosition", "", PageFrom(0)},
                                                                            {"RemoveData", "0", PageFrom(1)}};
    for (const auto& [action, argument, page] : steps) {
        ASSERT_TRUE(list->RunAction(action, argument)) << action;
        EXPECT_EQ(InSight(), page) << action;
    }

    ScrollViewItemBase& row = *list->GetVisibleItems().front();
    ASSERT_TRUE(row.RunAction("SetScale", "2"));
    ASSERT_TRUE(row.RunAction("MoveVisualToRight", "0.5"));
    EXPECT_EQ(row.object().localScale().x, 2);
    // Half of the mark's 40 is added to the starting -40.
    EXPECT_EQ(row.object().child(0).localPosition().x, -20);
}

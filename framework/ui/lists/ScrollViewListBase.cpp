/*
 * Feeds a list of data through a small pool of row objects. `Init` starts `SetUp`, which builds
 * the pool in `CreateItems` and hooks up the scroll view. From then on the wrap content hands rows
 * to `OnUpdateListItem`, which binds each to its entry. `itemDataList` is in list order and
 * `itemList` in pool order, so the two are matched by data id, not by index. `SetDataList` swaps
 * the data later and keeps the scroll position if it can.
 */
#include "framework/ui/lists/ScrollViewListBase.h"

#include "framework/ui/providers/TemplateUtil.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollBar.h"

using namespace Engine;

namespace Tavrin {

Ref<SceneObject> ScrollViewListBase::Config::itemTemplate() const {
    return itemTemplateRef ? itemTemplateRef : TemplateUtil::Load<SceneObject>(itemTemplatePath);
}

void ScrollViewListBase::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, uiPanel, scrollView, wrapContent, scrollbar, btnScrollUp, btnScrollDn, maxDistanceMark,
                  centerMark, columns, useFocusIndexUpdater, onDragStarted, onDragFinished, onMoveStarted,
                  onMoveFinished, itemDistanceAct, distLimit, itemScaleAct, scaleMax, scaleFactor);
    using NamedAction = Fields::NamedAction;

    // Anything but "false" means smooth, an empty argument included. `UpdateScrollBar` below works
    // the other way round: only "true" makes it direct.
    fields.AddAction("CenterOnPrev",
                     NamedAction(this, [this](const std::string& smooth) { CenterOnPrev(smooth != "false"); }));
    fields.AddAction("CenterOnNext",
                     NamedAction(this, [this](const std::string& smooth) { CenterOnNext(smooth != "false"); }));
    fields.AddAction("FocusItem", NamedAction(this, [this](const std::string& index) {
                         FocusItem(ParseActionArgument<int>(index));
                     }));
    fields.AddAction("CenterOn", this, &ScrollViewListBase::CenterOn);
    fields.AddAction("CenterOnDirectly", this, &ScrollViewListBase::CenterOnDirectly);
    fields.AddAction("CheckFocusedItemIndex", Action(this, &ScrollViewListBase::CheckFocusedItemIndex));
    fields.AddAction("RemoveData", this, &ScrollViewListBase::RemoveData);
    fields.AddAction("UpdateAllItem", Action(this, &ScrollViewListBase::UpdateAllItem));
    fields.AddAction("UpdateVisibleItems", Action(this, &ScrollViewListBase::UpdateVisibleItems));
    fields.AddAction("CreateItems", Action(this, &ScrollViewListBase::CreateItems));
    fields.AddAction("ClearItems", Action(this, &ScrollViewListBase::ClearItems));
    fields.AddAction("SetDepth", this, &ScrollViewListBase::SetDepth);
    fields.AddAction(
        "Move", NamedAction(this, [this](const std::string& amount) { Move(ParseActionArgument<float>(amount)); }));
    fields.AddAction("ResetPosition", Action(this, &ScrollViewListBase::ResetPosition));
    fields.AddAction("AttachToMax", Action(this, &ScrollViewListBase::AttachToMax));
    fields.AddAction("UpdateScrollBar",
                     NamedAction(this, [this](const std::string& directly) { UpdateScrollBar(directly == "true"); }));
    fields.AddAction("OnClick_ScrollUp", Action(this, &ScrollViewListBase::OnClick_ScrollUp));
    fields.AddAction("OnClick_ScrollDn", Action(this, &ScrollViewListBase::OnClick_ScrollDn));
    fields.AddAction("StartAnimation", Action(this, &ScrollViewListBase::StartAnimation));
    fields.AddAction("StartScaleAnimation", Action(this, &ScrollViewListBase::StartScaleAnimation));
    fields.AddAction("StopScaleAnimation", Action(this, &ScrollViewListBase::StopScaleAnimation));
    fields.AddAction("StartDistanceAnimation", Action(this, &ScrollViewListBase::StartDistanceAnimation));
    fields.AddAction("StopDistanceAnimation", Action(this, &ScrollViewListBase::StopDistanceAnimation));
}

// Fills only the parts that are still empty, so it can be called repeatedly. The scroll view comes
// first because the panel is taken from it.
void ScrollViewListBase::FindParts() {
    if (!scrollView) scrollView = object().GetComponentInChildren<ScrollView>(true);
    if (!uiPanel) uiPanel = scrollView->panel();
    if (!wrapContent) wrapContent = object().GetComponentInChildren<UIWrapContentExtend>(true);
}

void ScrollViewListBase::SetDepth(int depth) {
    FindParts();
    uiPanel->depth = depth;
}

void ScrollViewListBase::Init(DataList rows, Config settings) {
    FindParts();
    // A list that starts empty still needs its row template for the rows that come later.
    if (!rows.empty() || itemList.empty()) config = std::move(settings);
    // Empty rows do not clear a list that is already showing; `SetDataList` does that.
    if (rows.empty()) return;
    itemDataList = std::move(rows);
    // An earlier set-up may still be waiting for the wrap content; left alone, it would build the
    // list a second time.
    setUpTask.Stop();
    setUpTask = Task(this, SetUp());
}

Routine ScrollViewListBase::SetUp() {
    while (wrapContent->firstTime()) co_await NextFrame();
    // By default this empties the pool, so every row is made anew from the current template.
    OnBeforeCreatingItems();
    scrollView->Stop();
    scrollView->MoveRelative(uiPanel->clipOffset);
    CreateItems();
    InitScrollBar();
    // The order matters: focusing scrolls the view, the bounds may then pull it back, and the bar
    // comes last to show where the view ended up.
    FocusItem(config.dataIndex, config.initialFocusType == InitialFocusType::DirectMove);
    scrollView->RestrictWithinBounds(true);
    UpdateScrollBar(true);

    if (btnScrollUp) btnScrollUp->onClick.Add({this, &ScrollViewListBase::OnClick_ScrollUp});
    if (btnScrollDn) btnScrollDn->onClick.Add({this, &ScrollViewListBase::OnClick_ScrollDn});
    started = true;
    // Hooked after the opening moves, so on a first set-up those are not reported to the list's
    // own callbacks.
    scrollView->onDragStarted.Add({this, &ScrollViewListBase::OnScrollViewDragStarted});
    scrollView->onDragFinished.Add({this, &ScrollViewListBase::OnScrollViewDragFinished});
    scrollView->onMomentumMove.Add({this, &ScrollViewListBase::OnScrollViewMoveStarted});
    scrollView->onStoppedMoving.Add({this, &ScrollViewListBase::OnScrollViewMoveFinished});
    StartAnimation();
}

void ScrollViewListBase::CreateItems() {
    const size_t wanted = std::min(rowCount(), GetMaxItemNum());
    // The pool is trimmed to the data, not to `wanted`. A pool of 10 stays whole when 25 rows
    // become 12, and drops to 7 when they become 7.
    ShrinkPool(itemDataList.size());
    while (itemList.size() < wanted) {
        SceneObject& row = TemplateUtil::AddChild(wrapContent->object(), *config.itemTemplate());
        const int place = int(itemList.size());
        // Zero padding keeps name order equal to pool order for places 0 to 99: "02" sorts before
        // "10", but "2" would not.
        row.name = FormatInvariant("{0:00}", place);
        row.SetActive(true);
        const Ref<ScrollViewItemBase> item = row.GetComponent<ScrollViewItemBase>();
        item->Init(place, *this);
        itemList.push_back(item);
    }

    // A vertical list counts downwards in negative indexes: 25 rows give -24 to 0, where a
    // horizontal list gives 0 to 24. A single vertical row still gets -1 as its minimum, and
    // `OnUpdateListItem` ignores that index.
    wrapContent->minIndex = IsVertical() ? -std::max(rowCount() - 1, 1) : 0;
    wrapContent->maxIndex = IsVertical() ? 0 : rowCount() - 1;
    wrapContent->onPlaceItem = {this, &ScrollViewListBase::OnUpdateListItem};
    wrapContent->SortByName();
    if (IsAllItemInClipArea()) scrollView->disableDragIfFits = true;
}

void ScrollViewListBase::ShrinkPool(size_t size) {
    for (size_t i = size; i < itemList.size(); ++i) {
        // The hook runs while the row's object still exists, so an override can still use it.
        itemList[i]->OnBeforeDestroy();
        itemList[i]->object().DestroyNow();
    }
    if (size < itemList.size()) itemList.resize(size);
}

void ScrollViewListBase::OnUpdateListItem(SceneObject& row, int, int dataIndex) {
    auto* item = row.GetComponent<ScrollViewItemBase>();
    // Undoes the negative indexes of a vertical list: -24 is entry 24. An index past the data
    // leaves the row with what it had.
    dataIndex = std::abs(dataIndex);
    if (!item || dataIndex >= rowCount()) return;
    if (ignoreSetData)
        item->SetBaseData(itemDataList[dataIndex]);
    else
        item->SetData(itemDataList[dataIndex]);
}

void ScrollViewListBase::DrawAfter(const std::function<void()>& moves) {
    ignoreSetData = true;
    Log::Guard(moves);
    // If the flag stayed set, later scrolling would bind rows without drawing them.
    ignoreSetData = false;
    UpdateAllItem();
}

void ScrollViewListBase::UpdateAllItem() {
    // The loop runs over a copy because a `SetData` override may change the pool. Rows whose id
    // has left the data are skipped.
    for (const Ref<ScrollViewItemBase>& item : std::vector(itemList))
        if (const int index = item ? GetDataIndex(item->GetDataId()) : -1; index >= 0)
            item->SetData(itemDataList[index]);
}

void ScrollViewListBase::SetDataList(DataList rows, bool resetPos) {
    FindParts();
    itemDataList = std::move(rows);
    DrawAfter([&] {
        CreateItems();
        const Vec3 before = scrollView->object().localPosition();
        ResetPosition();
        // This leaves only the lambda; `DrawAfter` still draws the pool.
        if (resetPos) return UpdateScrollBar(true);
        Move(before);
        if (IsAllItemInClipArea())
            ResetPosition();
        else if (IsLastItemOutsideMin())
            AttachToMax();
    });
}

void ScrollViewListBase::RemoveData(int dataId) {
    DataList rows = itemDataList;
    // `GetData` still reads the unchanged list. For an unknown id its index of -1 turns into a
    // huge unsigned one, and `at` throws before anything is altered.
    std::erase(rows, GetData(dataId));
    SetDataList(std::move(rows), false);
}

void ScrollViewListBase::UpdateData(const DataPtr& data, bool focus) {
    ScrollViewItemBase* item = ItemShowing(data->dataId);
    if (!item) return;
    // `itemDataList` is not touched, so an object other than the list's own entry shows only until
    // the row is next drawn from the list.
    item->SetData(data);
    if (focus) item->SetFocus(true);
}

int ScrollViewListBase::GetDataIndex(int dataId) const {
    const auto found = std::ranges::find(itemDataList, dataId, &ScrollViewItemBase::DataBase::dataId);
    return found == itemDataList.end() ? -1 : int(found - itemDataList.begin());
}

int ScrollViewListBase::GetItemIndex(int dataId) const {
    const auto found =
        std::ranges::find_if(itemList, [&](auto& item) { return item->data && item->GetDataId() == dataId; });
    return found == itemList.end() ? -1 : int(found - itemList.begin());
}

ScrollViewItemBase* ScrollViewListBase::ItemShowing(int dataId) const {
    const int index = GetItemIndex(dataId);
    return index < 0 ? nullptr : itemList[index].get();
}

void ScrollViewListBase::OnScrollViewDragFinished() {
    // Focus is settled before the callbacks run, so they see the new focused row.
    if (useFocusIndexUpdater) CheckFocusedItemIndex();
    onDragFinished.Invoke();
}

void ScrollViewListBase::OnScrollViewMoveFinished() {
    if (useFocusIndexUpdater) CheckFocusedItemIndex();
    onMoveFinished.Invoke();
}

} // namespace Tavrin

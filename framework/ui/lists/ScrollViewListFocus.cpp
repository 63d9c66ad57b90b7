/*
 * Chooses which data row of a list has the focus and scrolls the list to it. FocusItem either
 * jumps by a computed distance or goes through the CenterOnChild component, if the wrap content
 * has one. Focus is recorded in OnFocusItemObject, which sets focusedDataIndex and tells
 * OnFocusItem. CheckFocusedItemIndex instead derives the index from what is on screen, without
 * that notice.
 */
#include "framework/ui/lists/ScrollViewListBase.h"
#include "framework/ui/widgets/WidgetUtil.h"
#include "platform/widgets/layout/CenterOnChild.h"

using namespace Engine;

namespace Tavrin {

void ScrollViewListBase::FocusItem(int dataIndex, bool isDirect) {
    if (itemList.empty()) return;
    if (isDirect)
        InitFocusDirect(dataIndex);
    else
        InitFocusCenterOn(dataIndex);
}

void ScrollViewListBase::InitFocusDirect(int dataIndex) {
    const int visible = GetVisibleItemCount();
    // An index within the first screenful, or a negative one, needs no scrolling.
    if (dataIndex < visible) return FocusFirstPooled();

    // Half a screenful is taken off so that the row lands near the middle. With 20 rows, 4 of them
    // visible, index 10 gives 10 - 2 = 8 steps, and index 50 is first held to 19, giving 17.
    const int steps = std::min(rowCount() - 1, dataIndex) - RoundToInt(visible * 0.5);
    if (steps < 1) return;
    DrawAfter([&] {
        ResetPosition();
        Move(forward() * std::min(scrollRange(), float(GetItemSize()) * float(steps)));
    });
    FocusFirstPooled();
    if (uiCenterOnChild) WidgetUtil::CenterOn(*scrollView, itemList.front());
}

void ScrollViewListBase::InitFocusCenterOn(int dataIndex) {
    uiCenterOnChild = wrapContent->object().GetComponent<CenterOnChild>();
    // Set before any centring starts, so that the row it settles on is reported as the focused
    // one.
    if (uiCenterOnChild) uiCenterOnChild->onCenter = {this, &ScrollViewListBase::OnFocusItemObject};
    if (dataIndex < 0)
        FocusFirstPooled();
    else
        CenterOnDirectly(dataIndex);
}

void ScrollViewListBase::FocusFirstPooled() {
    OnFocusItemObject(itemList.front()->object());
}

void ScrollViewListBase::OnFocusItemObject(SceneObject& row) {
    auto* item = row.GetComponent<ScrollViewItemBase>();
    if (!item) return;
    focusedDataIndex = GetDataIndex(item->GetDataId());
    OnFocusItem(*item);
}

void ScrollViewListBase::CenterOnDirectly(int dataId) {
    if (itemList.empty()) return;
    DrawAfter([&] {
        // The reset has to come before the measurement, because GetItemVirtualLocalPos takes the
        // first pooled item to stand at data index 0.
        ResetPosition();
        Move((GetCenterLocalPos() - GetItemVirtualLocalPos(dataId))[axis()]);
    });
    CenterOn(dataId);
}

void ScrollViewListBase::CenterOn(int dataId) {
    // Only a row that a pooled item shows at the moment can be centred; for any other, nothing
    // happens. CenterOnDirectly therefore moves the list first.
    ScrollViewItemBase* item = ItemShowing(dataId);
    if (!item) return;
    if (!uiCenterOnChild) return OnFocusItemObject(item->object());
    uiCenterOnChild->CenterOn(item->object());
    uiCenterOnChild->onFinished = {this, &ScrollViewListBase::OnScrollViewMoveFinished};
    onMoveWillFinished.Invoke(GetData(dataId));
}

void ScrollViewListBase::CenterOnIndex(int dataIndex, bool smooth) {
    // An index outside the data is ignored. A valid one is turned into the row's dataId, by which
    // CenterOn looks up its item.
    if (dataIndex < 0 || dataIndex >= rowCount()) return;
    if (smooth)
        CenterOnDirectly(itemDataList[dataIndex]->dataId);
    else
        CenterOn(itemDataList[dataIndex]->dataId);
}

ScrollViewItemBase* ScrollViewListBase::GetFirstItemOfShownPerfectly() const {
    ScrollViewItemBase* first = nullptr;
    // Compares data ids and not places in the pool, whose order need not follow the data. If rows
    // 7, 5 and 6 are fully shown, the item of 5 is returned.
    for (const Ref<ScrollViewItemBase>& item : itemList)
        if (IsItemShownPerfectly(item->GetDataId()) && (!first || item->GetDataId() < first->GetDataId()))
            first = item.get();
    return first;
}

ScrollViewListBase::DataPtr ScrollViewListBase::GetFirstItemDataOfShownPerfectly() const {
    const ScrollViewItemBase* first = GetFirstItemOfShownPerfectly();
    return first ? first->data : nullptr;
}

void ScrollViewListBase::CheckFocusedItemIndex() {
    // When no row is fully shown, the earlier index stays.
    if (const ScrollViewItemBase* first = GetFirstItemOfShownPerfectly())
        focusedDataIndex = GetDataIndex(first->GetDataId());
}

ScrollViewListBase::DataPtr ScrollViewListBase::GetFocusedItemData() {
    CheckFocusedItemIndex();
    return itemDataList.at(focusedDataIndex);
}

} // namespace Tavrin

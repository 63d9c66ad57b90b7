/*
 * Measures a list along its scrolling axis and moves it. The clip area is expressed in the wrap
 * content's space, so it can be compared directly with the local positions of rows. The tests for
 * visible and last rows build on that, and the movements end in Move(float), which also updates
 * the scroll bar. ResetPosition goes to the scroll view directly.
 */
#include "framework/ui/lists/ScrollViewListBase.h"

using namespace Engine;

namespace Tavrin {

int ScrollViewListBase::GetVisibleItemCount() const {
    // Counts whole rows only: a clip of 350 with rows of 100 gives 3. A size of 0 gives 0 instead
    // of a division by zero.
    return GetItemSize() > 0 ? TruncateToInt(GetClipAreaSize() / float(GetItemSize())) : 0;
}

Rect ScrollViewListBase::clipArea() const {
    const Rect view = uiPanel->viewRect();
    // Content moved to y = 200 under a view from -300 to 300 sees its own range from -500 to 100.
    const Vec2 offset = wrapContent->object().localPosition();
    return Rect::FromCorners(view.min() - offset, view.max() - offset);
}

Vec3 ScrollViewListBase::originScrollViewLocalPos() const {
    return scrollView->object().localPosition() + Vec3(uiPanel->clipOffset, 0);
}

Vec3 ScrollViewListBase::GetItemVirtualLocalPos(int dataId) const {
    // Needs at least one pooled item. The place is computed even for a row that no item shows:
    // with forward() at 1 and rows of 100, index 3 lies 300 below the first item on the axis.
    Vec3 position = itemList.at(0)->object().localPosition();
    position[axis()] -= forward() * float(GetDataIndex(dataId)) * float(GetItemSize());
    return position;
}

Vec3 ScrollViewListBase::GetCenterLocalPos() const {
    return {clipArea().min() + clipArea().size() * PivotOffset(scrollView->contentPivot), 0};
}

bool ScrollViewListBase::IsItemShownPerfectly(int dataId) const {
    constexpr float ROUNDING = 0.25f;
    const ScrollViewItemBase* item = ItemShowing(dataId);
    if (!item) return false;
    const float fromMiddle = std::abs(item->object().localPosition()[axis()] - clipArea().center()[axis()]);
    // The slack absorbs small float errors: with a clip of 600 and a half size of 50, a row counts
    // up to 250.25 from the middle.
    return fromMiddle + GetItemHalfSize() <= GetClipAreaSize() / 2 + ROUNDING;
}

ScrollViewItemBase* ScrollViewListBase::lastItem() const {
    // Null also when the last row has data but no item shows it, so the two methods below then do
    // nothing.
    return itemDataList.empty() ? nullptr : ItemShowing(itemDataList.back()->dataId);
}

bool ScrollViewListBase::IsLastItemOutsideMin() const {
    if (!lastItem()) return false;
    const Vec3 at = lastItem()->object().localPosition();
    return IsVertical() ? GetClipAreaT() <= at.y + GetItemHalfSize() : GetClipAreaL() >= at.x - GetItemHalfSize();
}

void ScrollViewListBase::AttachToMax() {
    if (!lastItem()) return;
    const Vec3 at = lastItem()->object().localPosition();
    // Brings the last row's outer edge to the clip's edge. Vertically, with the bottom at -300, a
    // half size of 50 and the row at -400, the move is 150, which lifts its lower edge from -450
    // to -300.
    Move(IsVertical() ? GetClipAreaB() + GetItemHalfSize() - at.y : GetClipAreaR() - GetItemHalfSize() - at.x);
}

void ScrollViewListBase::Move(float amount) {
    // The wrap content follows a jump of any length, so the rows in between are never bound.
    scrollView->MoveRelative(IsVertical() ? Vec2(0, amount) : Vec2(amount, 0));
    UpdateScrollBar(true);
}

void ScrollViewListBase::Move(Vec3 targetPos) {
    Move((targetPos - scrollView->object().localPosition())[axis()]);
}

void ScrollViewListBase::ResetPosition() {
    // Motion is stopped first, or it would carry on from the reset place. Moving by clipOffset
    // then leads to originScrollViewLocalPos, which is the local position plus that offset.
    scrollView->Stop();
    scrollView->MoveRelative(uiPanel->clipOffset);
    for (SceneObject* row : wrapContent->object().children()) row->SetActive(true);
    wrapContent->SortByName();
}

} // namespace Tavrin

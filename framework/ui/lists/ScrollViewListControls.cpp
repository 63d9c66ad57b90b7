/*
 * Keeps the scroll bar and the page buttons in step with the scroll view. Scrolling reaches the
 * bar through `UpdateScrollBar`: in each frame of a drag by way of a routine, and during a glide
 * by way of its callback. In the other direction, `OnScrollBarChanged` springs the panel to the
 * place the bar stands for. The buttons work out their step from the positions of the pooled rows.
 */
#include "framework/ui/lists/ScrollViewListBase.h"
#include "platform/widgets/controls/ScrollBar.h"
#include "platform/widgets/input/TouchListener.h"
#include "platform/widgets/layout/Spring.h"

using namespace Engine;

namespace Tavrin {

void ScrollViewListBase::InitScrollBar() {
    if (!scrollbar) return;
    scrollbar->SetValue(0);
    for (Widget* part : {scrollbar->foreground.get(), scrollbar->background.get()}) {
        if (!part) continue;
        TouchListener& listener = TouchListener::Of(part->object());
        listener.onPress.Add({this, &ScrollViewListBase::OnScrollBarPressed});
        listener.onDrag.Add({this, &ScrollViewListBase::OnScrollBarDragged});
    }
    scrollView->onDragStarted.Add({this, &ScrollViewListBase::OnDragStarted_SB});
    scrollView->onDragFinished.Add({this, &ScrollViewListBase::OnDragFinished_SB});
    scrollView->onMomentumMove.Add({this, &ScrollViewListBase::OnMomentumMove_SB});
    scrollView->onStoppedMoving.Add({this, &ScrollViewListBase::OnStoppedMoving_SB});
}

void ScrollViewListBase::UpdateScrollBar(bool directly) {
    if (!scrollbar) return;
    const float range = scrollRange();
    // A view of 500 over rows of 2000 has a range of 1500, which gives a bar of 0.25.
    scrollbar->barSize = range > 0 ? GetClipAreaSize() / (GetClipAreaSize() + range) : 1;

    // Far past the end, the fifth that the bar goes is enough to take it there at once.
    float rate = range > 0 ? std::clamp(-forward() * uiPanel->clipOffset[axis()] / range, 0.f, 100.f) : 0;
    // From 0 towards 0.5 the bar goes to 0.1, then 0.18. Such steps never quite arrive, so values
    // within 0.001 of either end are snapped to it.
    if (!directly) rate = Lerp(scrollbar->value(), rate, 0.2f);
    scrollbar->SetValue(rate < 0.001f ? 0 : rate > 0.999f ? 1 : rate);
}

void ScrollViewListBase::OnScrollBarPressed(bool isPressed) {
    if (!isPressed) OnScrollBarChanged();
}

void ScrollViewListBase::OnScrollBarChanged() {
    constexpr float STRENGTH = 8;
    Vec3 target = originScrollViewLocalPos();
    // The inverse of `UpdateScrollBar`: a value of 0.5 over a range of 1500 lies 750 from the
    // start. Rows that all fit keep the view at its origin.
    target[axis()] += forward() * scrollbar->value() * std::max(scrollRange(), 0.f);
    Spring::Begin(uiPanel->object(), target, STRENGTH)
        .onFinished.AddOnce({this, &ScrollViewListBase::OnSpringPanelFinished_SB});
}

void ScrollViewListBase::OnDragStarted_SB() {
    taskUpdateScrollBar.Stop();
    taskUpdateScrollBar = StartRoutine(FollowDrag());
}

Routine ScrollViewListBase::FollowDrag() {
    // The loop has no end of its own; the end of the drag, the view coming to rest or a new drag
    // stops it.
    while (true) {
        co_await EndOfFrame();
        UpdateScrollBar(false);
    }
}

std::vector<float> ScrollViewListBase::RowTops() const {
    std::vector<float> tops;
    for (const Ref<ScrollViewItemBase>& item : itemList)
        tops.push_back(item->object().localPosition().y - uiPanel->clipOffset.y);
    // Recycling breaks the link between pool order and position, and the binary searches of the
    // page buttons need sorted values.
    std::ranges::sort(tops);
    return tops;
}

void ScrollViewListBase::OnClick_ScrollUp() {
    const std::vector<float> tops = RowTops();
    const auto above = std::ranges::upper_bound(tops, 0.f);
    // `above[-1]` is the first row that starts inside the view, and it becomes the last whole one.
    // With rows of 100, a view of 500 and a top of -30, the move is -370, which puts that top at
    // -400.
    if (above != tops.begin()) TurnPage(-(GetClipAreaSize() - float(GetItemSize()) + above[-1]));
}

void ScrollViewListBase::OnClick_ScrollDn() {
    const std::vector<float> tops = RowTops();
    // Finds the lowest row that still fits whole and brings it to the top. In the same view the
    // limit is -400, so a top of -370 gives a move of 370.
    const auto lastWhole = std::ranges::lower_bound(tops, float(GetItemSize()) - GetClipAreaSize());
    if (lastWhole != tops.end()) TurnPage(-*lastWhole);
}

void ScrollViewListBase::TurnPage(float amount) {
    Move(amount);
    // The step itself ignores the ends of the list; this pulls the view back before the bar reads
    // it.
    scrollView->RestrictWithinBounds(true);
    UpdateScrollBar(true);
}

} // namespace Tavrin

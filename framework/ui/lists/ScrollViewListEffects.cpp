/*
 * Gives the pooled rows of a list two optional effects that run frame by frame: a swell in scale
 * near the middle, and a sideways shift that grows with distance from a mark. StartAnimation does
 * nothing until the list has started, then launches a routine for each effect whose flag is set,
 * provided there are rows. Each start stops the earlier routine first, so two loops never fight
 * over the same rows.
 */
#include "framework/core/math/EasingUtil.h"
#include "framework/ui/lists/ScrollViewListBase.h"

using namespace Engine;

namespace Tavrin {

void ScrollViewListBase::OnDisable() {
    // Stops the routines whatever the effect flags say, unlike the Stop methods below, which look
    // at their flag first.
    for (const RoutineHandle& routine : {taskUpdateScrollBar, doScaleAnimation, doDistanceAnimation}) routine.Stop();
}

void ScrollViewListBase::StartAnimation() {
    if (!started) return;
    StartScaleAnimation();
    StartDistanceAnimation();
}

void ScrollViewListBase::StartScaleAnimation() {
    StopScaleAnimation();
    if (itemScaleAct && !itemList.empty()) doScaleAnimation = StartRoutine(AnimateScale());
}

void ScrollViewListBase::StopScaleAnimation() {
    if (itemScaleAct) doScaleAnimation.Stop();
}

void ScrollViewListBase::StartDistanceAnimation() {
    StopDistanceAnimation();
    if (itemDistanceAct && !itemList.empty()) doDistanceAnimation = StartRoutine(AnimateDistance());
}

void ScrollViewListBase::StopDistanceAnimation() {
    if (itemDistanceAct) doDistanceAnimation.Stop();
}

Routine ScrollViewListBase::AnimateScale() {
    while (true) {
        for (const Ref<ScrollViewItemBase>& item : itemList) {
            const float distance = std::abs(item->GetScaleTarget().position()[axis()]);
            // The first argument is 0 at the edge of distLimit and reaches distLimit on the centre
            // line, so the swell starts from 1 without a jump.
            const float swell =
                distance < distLimit ? EasingUtil::QuadIn(distLimit - distance, 1, scaleMax, distLimit) : 1;
            item->SetScale(swell * scaleFactor);
        }
        co_await NextFrame();
    }
}

Routine ScrollViewListBase::AnimateDistance() {
    // Both marks are read once, before the loop, so a mark that moves later counts only after a
    // restart.
    const float centre = centerMark->position().x;
    const float reach = std::abs(centre - maxDistanceMark->position().x);
    while (true) {
        for (const Ref<ScrollViewItemBase>& item : itemList) {
            const float offset = item->object().position().x - centre;
            // With centre 100 and reach 50, a row at 125 gets a share of 0.5, and a moveLimit of
            // 20 shifts it by 10. A reach of 0 would divide by zero, so only the side counts then.
            const float share = reach > 0 ? std::clamp(offset / reach, -1.f, 1.f) : glm::sign(offset);
            item->MoveVisual(share * item->moveLimit);
        }
        co_await NextFrame();
    }
}

} // namespace Tavrin

/*
 * Plays a tick as list items pass a pivot, by looking once per frame for the first active item in
 * range. Init must come after creation, which decides the axes to check, and after the pivot is
 * set.
 */
#include "framework/ui/sound/UIScrollViewSFX.h"

#include "platform/assets/Fields.h"

namespace Tavrin {

void UIScrollViewSFX::Describe(Engine::Fields& fields) {
    SoundPlayBase::Describe(fields);
    ENGINE_FIELDS(fields, pivot, rangeH, rangeV);
}

void UIScrollViewSFX::Init(std::vector<Item> items, Item item) {
    itemList = std::move(items);
    prevItem = FindItemAtPivot();
    currItem = item;
    // Ends the watch of an earlier Init, which would otherwise go on ticking beside the new one.
    update.Stop();
    Play();
    update = StartRoutine(Watch());
}

void UIScrollViewSFX::OnCreate() {
    checkH = rangeH > 0;
    checkV = rangeV > 0;
}

Engine::Routine UIScrollViewSFX::Watch() {
    for (;;) {
        co_await Engine::EndOfFrame();
        const Item item = FindItemAtPivot();
        // After A then B, a return to A is silent and changes nothing; C ticks and makes B the
        // silent neighbour.
        if (!item || item == prevItem || item == currItem) continue;
        prevItem = std::exchange(currItem, item);
        Play();
    }
}

UIScrollViewSFX::Item UIScrollViewSFX::FindItemAtPivot() const {
    for (const Item& item : itemList) {
        if (!item || !item->activeSelf() || !(checkH || checkV)) continue;
        const Engine::Vec3 gap = glm::abs(item->position() - pivot->position());
        if ((!checkH || gap.x < rangeH) && (!checkV || gap.y < rangeV)) return item;
    }
    return nullptr;
}

} // namespace Tavrin

/*
 * Publishes a row's operations to callback lists and shifts its children sideways. `Init` must run
 * first, since it records the starting places that `MoveVisual` measures from.
 */
#include "framework/ui/lists/ScrollViewItemBase.h"

#include "framework/ui/lists/ScrollViewListBase.h"

using namespace Engine;

namespace Tavrin {

void ScrollViewItemBase::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, moveLimitMark);
    fields.AddAction("SetScale", this, &ScrollViewItemBase::SetScale);
    fields.AddAction("SetFocus",
                     Fields::NamedAction(this, [this](const std::string& focus) { SetFocus(focus == "true"); }));
    fields.AddAction("MoveVisual", this, &ScrollViewItemBase::MoveVisual);
    fields.AddAction("MoveVisualToLeft", this, &ScrollViewItemBase::MoveVisualToLeft);
    fields.AddAction("MoveVisualToRight", this, &ScrollViewItemBase::MoveVisualToRight);
}

void ScrollViewItemBase::Init(int index, ScrollViewListBase& list) {
    wrapIndex = index;
    scrollView = list;
    // Without a mark no children are recorded and `moveLimit` stays 0, so `MoveVisual` moves
    // nothing.
    if (!moveLimitMark) return;
    moveLimit = std::abs(moveLimitMark->localPosition().x);
    for (SceneObject* child : object().children()) children.push_back({child, child->localPosition().x});
}

void ScrollViewItemBase::SetScale(float scale) {
    GetScaleTarget().SetLocalScale(Vec3(scale));
}

void ScrollViewItemBase::MoveVisual(float distance) {
    // A repeated distance touches no child. Shifts do not add up: a child that starts at 10 goes
    // to 15 for 5, and then to 5 for -5.
    if (std::exchange(curMoveX, distance) == distance) return;
    for (const Child& child : children)
        if (child.object) child.object->SetLocalPosition2D({child.originX + distance, child.object->localPosition().y});
}

} // namespace Tavrin

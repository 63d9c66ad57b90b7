#include "framework/ui/lists/ScrollViewItemBase.h"

#include "framework/ui/lists/ScrollViewListBase.h"
#include "platform/base/text/NumberText.h"

using namespace Engine;

namespace Tavrin {

void ScrollViewItemBase::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, moveLimitMark);
    using NamedAction = Fields::NamedAction;
    const auto number = [](const std::string& text) { return Parse<float>(text, Culture::Invariant()); };
    fields.AddAction("SetScale",
                     NamedAction(this, [this, number](const std::string& scale) { SetScale(number(scale)); }));
    fields.AddAction("SetFocus", NamedAction(this, [this](const std::string& focus) { SetFocus(focus == "true"); }));
    fields.AddAction("MoveVisual",
                     NamedAction(this, [this, number](const std::string& distance) { MoveVisual(number(distance)); }));
    fields.AddAction("MoveVisualToLeft",
                     NamedAction(this, [this, number](const std::string& rate) { MoveVisualToLeft(number(rate)); }));
    fields.AddAction("MoveVisualToRight",
                     NamedAction(this, [this, number](const std::string& rate) { MoveVisualToRight(number(rate)); }));
}

void ScrollViewItemBase::Init(int index, ScrollViewListBase& list) {
    wrapIndex = index;
    scrollView = list;
    if (!moveLimitMark) return;
    moveLimit = std::abs(moveLimitMark->localPosition().x);
    for (SceneObject* child : object().children()) children.push_back({child, child->localPosition().x});
}

void ScrollViewItemBase::SetScale(float scale) {
    GetScaleTarget().SetLocalScale(Vec3(scale));
}

void ScrollViewItemBase::MoveVisual(float distance) {
    if (std::exchange(curMoveX, distance) == distance) return;
    for (const Child& child : children)
        if (child.object) child.object->SetLocalPosition2D({child.originX + distance, child.object->localPosition().y});
}

} // namespace Tavrin

/*
 * Extends an area with a size taken from above, a scrolled view and the arithmetic that keeps
 * content within that view.
 */
#include "platform/widgets/Panel.h"

namespace Engine {

void Panel::Describe(Fields& fields) {
    Area::Describe(fields);
    ENGINE_FIELDS(fields, depth, clip);
}

void Panel::OnCreate() {
    // Must be noted before the base call, which applies the anchors and may set `size`.
    takesSizeFromAbove = size == Vec2(0);
    Area::OnCreate();
}

void Panel::ApplyAnchors() {
    if (const Area* above = takesSizeFromAbove ? enclosingArea() : nullptr) size = above->size;
    Area::ApplyAnchors();
}

Rect Panel::viewRect() const {
    return Rect::FromCorners(rect().min() + clipOffset, rect().max() + clipOffset);
}

Vec2 Panel::OffsetToConstrain(const Rect& content, Pivot alignment) const {
    const Rect view = viewRect();
    Vec2 offset;
    for (int axis : {0, 1}) {
        const float toLeastEdge = view.min()[axis] - content.min()[axis];
        const float toGreatestEdge = view.max()[axis] - content.max()[axis];
        // In a view from 0 to 100, content from 20 to 60 may move by -20 to 40, and centring gives
        // 10. Larger content from 10 to 150 moves by -10, the least that leaves no gap.
        offset[axis] = toGreatestEdge > toLeastEdge ? Lerp(toLeastEdge, toGreatestEdge, PivotOffset(alignment)[axis])
                                                    : std::clamp(0.f, toGreatestEdge, toLeastEdge);
    }
    return offset;
}

} // namespace Engine

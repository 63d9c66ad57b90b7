/*
 * Lays children out in one line, rightwards or downwards, where each starts after the summed
 * lengths of those before it. A child's length is its fixed side if that is above 0, otherwise its
 * measured bounds. The pivot then shifts the whole line sideways.
 */
#include "game/screens/common/UIGridEx.h"

#include "platform/assets/Fields.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/layout/Spring.h"

using namespace Engine;

void UIGridItemBase::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, fixedWidth, fixedHeight);
}

void UIGridEx::Describe(Fields& fields) {
    Grid::Describe(fields);
    ENGINE_FIELDS(fields, cellSpan);
}

float UIGridEx::ExtentOf(const SceneObject& child) const {
    if (const auto* hint = child.GetComponent<UIGridItemBase>())
        if (const int fixed = arrangement == Direction::Horizontal ? hint->fixedWidth : hint->fixedHeight; fixed > 0)
            return float(fixed);
    const std::optional<Rect> bounds = Widget::BoundsOf(child, child);
    return bounds ? bounds->size()[AxisOf(arrangement)] : 0;
}

// Widths of 100, 60 and 80 with a `cellSpan` of 20 put the children at 0, 120 and 200. A negative
// `limit`, as `PivotShift` passes for an empty line, gives 0.
int UIGridEx::CalcSize(const std::vector<SceneObject*>& children, int limit) const {
    float size = 0;
    for (int i = 0; i < std::min(limit, int(children.size())); ++i) size += ExtentOf(*children[i]) + float(cellSpan);
    return RoundToInt(size);
}

/// The pivot moves the line sideways, not along itself.
Vec2 UIGridEx::PivotShift(const std::vector<SceneObject*>& children) const {
    const Vec2 share = PivotOffset(pivot);
    const float length = float(CalcSize(children, int(children.size()) - 1));
    return arrangement == Direction::Horizontal ? Vec2(0, (share.y - 1) * length) : Vec2(share.x * length, 0);
}

void UIGridEx::ResetPosition(const std::vector<SceneObject*>& children) {
    constexpr float SPRING_STRENGTH = 15;
    const Vec2 along = arrangement == Direction::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
    const Vec2 shift = PivotShift(children);
    bool animate = smooth && object().activeInHierarchy();
    for (int i = 0; SceneObject * child : children) {
        const Vec3 place(along * float(CalcSize(children, i++)) - shift, child->localPosition().z);
        // The flag stays off for the rest of the loop: this child and those after it jump to their
        // places, while earlier ones may already slide.
        if (fadeIn && IsAboutToFadeIn(*child)) animate = false;
        // An earlier slide ends first, or it would go on pulling the child towards its old place.
        if (auto* spring = child->GetComponent<Spring>(); spring && spring->enabled()) spring->Finish();
        if (!animate)
            child->SetLocalPosition(place);
        else if (child->localPosition() != place)
            Spring::Begin(*child, place, SPRING_STRENGTH);
    }
}

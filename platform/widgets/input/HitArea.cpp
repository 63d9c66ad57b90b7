/*
 * Computes the rectangle in which an object takes touches, from an explicit size or the object's
 * area, and tests world points against it.
 */
#include "platform/widgets/input/HitArea.h"

#include "platform/widgets/Area.h"

namespace Engine {

HitArea& HitArea::Of(SceneObject& object, float leastSide) {
    // An existing area keeps its own `leastSide`; the argument counts only for a new one.
    if (auto* found = object.GetComponent<HitArea>()) return *found;
    auto& added = object.AddComponent<HitArea>();
    added.leastSide = leastSide;
    return added;
}

void HitArea::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, size, padding, leastSide, backdrop);
}

Rect HitArea::rect() const {
    const auto* area = object().GetComponent<Area>();
    const Rect shape = area ? area->viewRect() : Rect();
    // A 40 by 200 shape with no padding and a least side of 110 gives 110 by 200.
    const Vec2 half = glm::max((size == Vec2(0) ? shape.size() : size) / 2.f + padding, leastSide / 2);
    return Rect::FromCorners(shape.center() - half, shape.center() + half);
}

bool HitArea::Contains(Vec3 worldPoint, float slack) const {
    const Vec3 scale = object().worldScale();
    // A flattened object has no inverse transform to test with.
    if (scale.x == 0 || scale.y == 0) return false;
    const Rect own = rect();
    return Rect::FromCorners(own.min() - slack, own.max() + slack).Contains(object().InverseTransformPoint(worldPoint));
}

} // namespace Engine

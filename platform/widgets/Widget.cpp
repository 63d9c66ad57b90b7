/*
 * Holds the geometry that widgets share: the drawn part of the rectangle, fitting a shape into a
 * box and measuring a whole subtree.
 */
#include "platform/widgets/Widget.h"

namespace Engine {

void Widget::Describe(Fields& fields) {
    Area::Describe(fields);
    ENGINE_FIELDS(fields, color, depth);
}

Rect Widget::drawRect() const {
    const Vec2 least = rect().min();
    return Rect::FromCorners(least + size * drawRegion.min(), least + size * drawRegion.max());
}

Rect Widget::FitInside(const Rect& box, Vec2 shape) {
    // A shape without width or height has no ratio to keep, so it fills the box.
    if (shape.x <= 0 || shape.y <= 0) return box;
    const Vec2 half = shape * std::min(box.width / shape.x, box.height / shape.y) / 2.f;
    return Rect::FromCorners(box.center() - half, box.center() + half);
}

std::optional<Rect> Widget::BoundsOf(const SceneObject& content, const SceneObject& space) {
    std::optional<Rect> bounds;
    for (const Widget* widget : content.GetComponentsInChildren<Widget>()) {
        if (!widget->enabled()) continue;
        for (Vec3 corner : widget->worldCorners()) {
            const Vec2 point = space.InverseTransformPoint(corner);
            // Starts from the first corner rather than an empty rectangle, which would pull the
            // origin into the bounds.
            bounds = bounds ? Rect::FromCorners(glm::min(bounds->min(), point), glm::max(bounds->max(), point))
                            : Rect{point.x, point.y, 0, 0};
        }
    }
    return bounds;
}

} // namespace Engine

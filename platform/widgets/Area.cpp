/*
 * Places a rectangle in its parent's space from lines on another rectangle. `ApplyAnchors` chooses
 * the target, brings its bounds into the parent's space and settles each axis by itself;
 * `PlaceEdge` then moves the object. `placedAt` remembers the position last worked out for each
 * axis, and whatever the object's position differs from it by is an offset to be kept. Covering
 * the screen bypasses all this and sets size, pivot and position outright.
 */
#include "platform/widgets/Area.h"

#include "platform/widgets/WidgetRoot.h"

namespace Engine {

void Area::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, size, pivot, anchor, alpha, greyed);
    fields.AddAction("Activate", Action(this, [this] { object().SetActive(true); }));
    fields.AddAction("Deactivate", Action(this, [this] { object().SetActive(false); }));
}

void Area::OnCreate() {
    if (object().GetComponent<Area>() != this)
        Log::Error(object().path() + " has two panels or widgets: put one of them on a child");
    ApplyAnchors();
}

void Area::SetAnchors(Anchors value) {
    value.coversScreen |= anchor.coversScreen;
    anchor = std::move(value);
    // Forgetting the last places makes the next placement exact, so an offset added under the old
    // anchors is dropped on the axes that the new ones hold.
    placedAt[0] = placedAt[1] = std::nullopt;
    ApplyAnchors();
}

void Area::ApplyAnchors() {
    if (anchor.coversScreen) return CoverScreen();
    if (!isAnchored()) return;
    if (anchor.toScreen) {
        if (const std::optional<Rect> screen = ScreenRect()) {
            ApplyAxis(0, *screen);
            ApplyAxis(1, *screen);
        }
        return;
    }
    const Area* target = anchor.target ? anchor.target->GetComponent<Area>() : enclosingArea();
    // An area anchored to itself would feed its own size back into its bounds.
    if (!target || target == this) return;
    const Rect bounds = TargetRect(*target);
    ApplyAxis(0, bounds);
    ApplyAxis(1, bounds);
}

void Area::ApplyAxis(int axis, const Rect& target) {
    const auto at = [&](const std::optional<AnchorLine>& line) {
        return target.min()[axis] + target.size()[axis] * line->fraction + line->offset;
    };
    const auto& low = axis == 0 ? anchor.left : anchor.bottom;
    const auto& high = axis == 0 ? anchor.right : anchor.top;
    const auto& middle = axis == 0 ? anchor.x : anchor.y;

    // The size must come first, since `PlaceEdge` uses it. On a target from -540 to 540, margins
    // of 20 give edges at -520 and 520 and a size of 1040; edges that cross give 0.
    if (low && high) size[axis] = std::max(at(high) - at(low), 0.f);
    if (low)
        PlaceEdge(axis, at(low));
    else if (high)
        PlaceEdge(axis, at(high) - size[axis]);
    else if (middle)
        PlaceEdge(axis, at(middle) - size[axis] / 2);
}

Rect Area::TargetRect(const Area& target) const {
    // Plain objects in between are passed over, so that moving or scaling one carries its anchored children along.
    const SceneObject* parent = object().parent();
    // The enclosing area's own rectangle is used as if it were in the parent's space. Other
    // targets are converted through world space by two opposite corners.
    if (!parent || &target == enclosingArea()) return target.rect();
    const auto corners = target.worldCorners();
    return Rect::FromCorners(parent->InverseTransformPoint(corners[0]), parent->InverseTransformPoint(corners[2]));
}

std::optional<Rect> Area::ScreenRect() const {
    const WidgetRoot* top = root();
    const SceneObject* parent = object().parent();
    if (!top || !parent) return std::nullopt;
    const Vec3 middle = top->object().position();
    const Vec3 half(top->visibleSize() / 2.f, 0);
    return Rect::FromCorners(parent->InverseTransformPoint(middle - half),
                             parent->InverseTransformPoint(middle + half));
}

void Area::CoverScreen() {
    // The margin hides the edges while the camera shakes.
    constexpr float BLEED = 40;
    const WidgetRoot* top = root();
    if (!top) return;
    size = top->visibleSize() + 2 * BLEED;
    pivot = Pivot::Center;
    const Vec2 middle = object().parent()->InverseTransformPoint(top->object().position());
    // Skips the write when nothing moved. Unlike `PlaceEdge`, this keeps no offset.
    if (middle != Vec2(object().localPosition())) object().SetLocalPosition2D(middle);
}

void Area::PlaceEdge(int axis, float edge) {
    const float place = edge + size[axis] * PivotOffset(pivot)[axis];
    if (placedAt[axis] == place) return;
    Vec3 position = object().localPosition();
    // The first placement is exact. Later ones carry the offset: placed at 100 and since moved to
    // 130, a new place of 150 puts the object at 180.
    position[axis] = place + (placedAt[axis] ? position[axis] - *placedAt[axis] : 0);
    placedAt[axis] = place;
    object().SetLocalPosition(position);
}

void Area::MoveBy(Vec2 offset) {
    // Rounds halves upward, so 2.5 moves by 3 and -2.5 by -2. `placedAt` is left alone, which is
    // what makes the move count as an offset.
    object().SetLocalPosition2D(Vec2(object().localPosition()) + glm::floor(offset + 0.5f));
}

Rect Area::rect() const {
    const Vec2 least = -size * PivotOffset(pivot);
    return {least.x, least.y, size.x, size.y};
}

std::array<Vec3, 4> Area::worldCorners() const {
    const Rect view = viewRect();
    const auto corner = [this](float x, float y) { return object().TransformPoint({x, y, 0}); };
    return {corner(view.x, view.y), corner(view.x, view.max().y), corner(view.max().x, view.max().y),
            corner(view.max().x, view.y)};
}

Area* Area::enclosingArea() const {
    return object().parent() ? object().parent()->GetComponentInParent<Area>(true) : nullptr;
}

WidgetRoot* Area::root() const {
    return object().GetComponentInParent<WidgetRoot>(true);
}

} // namespace Engine

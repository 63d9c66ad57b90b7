#pragma once

#include <array>
#include <optional>

#include "platform/widgets/Anchors.h"
#include "platform/widgets/Pivot.h"

namespace Engine {

class WidgetRoot;

/// A rectangle of the interface: what panels and widgets have in common. An object has at most one.
///
/// Anchors and stacks move the object by as much as its place changes, so an offset that a tweener or other code has
/// added survives them.
class Area : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 size;
    /// The point of the rectangle that lies at the object's position.
    Pivot pivot = Pivot::Center;
    /// Multiplies into everything below the object.
    float alpha = 1;
    /// Draws everything from here down without colour, as a disabled button does.
    bool greyed = false;

    const Anchors& anchors() const { return anchor; }
    /// Applies them at once. `coversScreen` stays set once it is.
    void SetAnchors(Anchors value);
    bool isAnchored() const { return anchor.Holds(0) || anchor.Holds(1); }
    /// Takes the size and place that the anchors give now. It also happens once a frame, before drawing.
    virtual void ApplyAnchors();
    /// Moves the object by whole units; anchors keep the offset.
    void MoveBy(Vec2 offset);
    /// For layouts: puts the rectangle's least edge on that axis at `edge`, in the parent's space.
    void PlaceEdge(int axis, float edge);

    /// In the object's own space.
    Rect rect() const;
    /// The part of its own space that the area shows: `rect`, shifted while a panel is scrolled.
    virtual Rect viewRect() const { return rect(); }
    /// Of `viewRect`: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;

    /// The nearest area above the object.
    Area* enclosingArea() const;
    /// Null outside any root.
    WidgetRoot* root() const;

protected:
    void OnCreate() override;

private:
    Rect TargetRect(const Area& target) const;
    /// The window, in the parent's space.
    std::optional<Rect> ScreenRect() const;
    void CoverScreen();
    void ApplyAxis(int axis, const Rect& target);

    Anchors anchor;
    std::optional<float> placedAt[2];
};

} // namespace Engine

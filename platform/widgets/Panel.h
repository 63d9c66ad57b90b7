#pragma once

#include "platform/widgets/Area.h"

namespace Engine {

/// A layer of widgets, which may clip them. Panels are drawn in order of depth; one that is no deeper than the panel
/// around it is drawn in place, as a part of that panel. Without a size or anchors it is as large as the area above it.
class Panel : public Area {
public:
    void Describe(Fields& fields) override;
    void ApplyAnchors() override;
    Rect viewRect() const override;

    int depth = 0;
    /// Whatever lies outside `viewRect` is neither drawn nor touched.
    bool clip = false;
    /// Shifts the view. Scrolling moves the object one way and this the other, so that the view stays in place.
    Vec2 clipOffset;

    /// How far `content`, in the panel's space, must move for the view to lie within it. Content smaller than the view
    /// is brought to the view's `alignment`.
    Vec2 OffsetToConstrain(const Rect& content, Pivot alignment = Pivot::TopLeft) const;

protected:
    void OnCreate() override;

private:
    bool takesSizeFromAbove = false;
};

} // namespace Engine

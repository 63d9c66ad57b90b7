#pragma once

#include "platform/widgets/Area.h"

namespace Engine {

class Painter;

/// An area that takes a place in the drawing order. This base draws nothing, and serves to group, anchor and fade.
class Widget : public Area {
public:
    void Describe(Fields& fields) override;

    /// Tints this widget alone; `alpha` also reaches the children.
    Color color;
    /// Orders the widgets of one panel, added to the depths of the widgets above. Equal depths follow the hierarchy.
    int depth = 0;
    /// The part of the rectangle that is drawn, in fractions of it. Bars use it.
    Rect drawRegion{0, 0, 1, 1};

    Rect drawRect() const;
    /// Where the widget's panel stood in the drawing order last; nothing until it has been laid out.
    std::optional<int> renderQueue() const { return queue; }

    /// The box around all active widgets from `content` down, in the space of `space`. Nothing without any.
    static std::optional<Rect> BoundsOf(const SceneObject& content, const SceneObject& space);

    virtual void Draw(Painter&) {}

protected:
    /// The largest rectangle of that shape in the middle of the box.
    static Rect FitInside(const Rect& box, Vec2 shape);

private:
    friend class WidgetRoot;
    std::optional<int> queue;
};

} // namespace Engine

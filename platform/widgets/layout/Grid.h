#pragma once

#include <vector>

#include "platform/widgets/Area.h"
#include "platform/widgets/layout/LayoutHandler.h"

namespace Engine {

/// Puts the active children in cells of one size. While enabled it does so whenever they change.
class Grid : public Component, public LayoutHandler {
public:
    void Describe(Fields& fields) override;
    void OnLayout() override;

    /// The direction in which a line fills.
    Direction arrangement = Direction::Horizontal;
    /// Zero for a single line.
    int maxPerLine = 0;
    Vec2 cellSize{200, 200};
    /// Which of the cells' middles lies at the object's position.
    Pivot pivot = Pivot::Center;
    /// Children spring to their cells.
    bool smooth = false;
    /// While `smooth`, a child that is about to fade in is placed at once.
    bool fadeIn = false;

    void Reposition();

protected:
    virtual void ResetPosition(const std::vector<SceneObject*>& children);
    /// Whether the child has an enabled alpha tweener that is still at 0 and goes to 1.
    static bool IsAboutToFadeIn(const SceneObject& child);

private:
    std::vector<Ref<SceneObject>> arranged;
};

} // namespace Engine

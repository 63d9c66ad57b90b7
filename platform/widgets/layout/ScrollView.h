#pragma once

#include <optional>

#include "platform/assets/ActionList.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/layout/LayoutHandler.h"

namespace Engine {

class ScrollBar;

/// Scrolls the panel on its object: by a drag that starts anywhere inside it, with momentum and a spring at the ends,
/// and by the wheel. It moves the object itself, while the panel's clip offset keeps the view in place.
class ScrollView : public Component, public LayoutHandler {
public:
    void Describe(Fields& fields) override;
    void OnLayout() override;

    Direction movement = Direction::Vertical;
    /// Where content rests that is smaller than the view.
    Pivot contentPivot = Pivot::Top;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    /// Canvas units to a notch.
    float wheelStep = 160;
    /// Kept in step both ways.
    Ref<ScrollBar> scrollBar;

    ActionList onDragStarted, onDragFinished;
    /// Each frame of the glide after a release or a turn of the wheel, and its end.
    ActionList onMomentumMove, onStoppedMoving;
    /// After every move, whatever its cause.
    CallbackList<> onMoved;

    Panel& panel() const;
    bool isVertical() const { return movement == Direction::Vertical; }
    bool isDragging() const { return dragging; }
    /// In the object's space: the widgets below it, or all the rows that a wrap content stands for.
    std::optional<Rect> contentBounds() const;
    /// How far the content must move along the axis to be within its limits.
    Vec2 OffsetToConstrain() const;
    /// How far it must move along the axis to have that point of the world in the middle of the view.
    Vec2 OffsetToCenter(Vec3 point) const;

    void MoveRelative(Vec2 offset);
    /// Brings content that is past its limits back. Answers whether it was.
    bool RestrictWithinBounds(bool instant);
    /// Ends any glide or spring.
    void Stop();
    /// From 0 at the top or left to 1 at the other end.
    float scrollFraction() const;
    void SetScrollFraction(float fraction);

    /// How far the present glide would still carry the content.
    Vec2 glideDistance() const;

    /// For `Touches` alone.
    bool canDrag() const;
    bool isGliding() const;
    void BeginDrag();
    void Drag(Vec2 pixels);
    void EndDrag();
    void Wheel(float notches);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;
    Vec2 Along(float amount) const;
    void Glide(float seconds);
    int axis() const { return AxisOf(movement); }
    /// How much longer the content is than the view.
    float slack() const;
    bool isSpringing() const;
    void FollowBar();

    bool dragging = false;
    bool gliding = false;
    bool laidOut = false;
    bool settingBar = false;
    float velocity = 0;
    float draggedThisFrame = 0;
};

} // namespace Engine
